// The real screens against the real content: every popup of the list shows under MainUI named like its
// template, and every part the screens of this area look up by name is found.
#include <gtest/gtest.h>

#include "engine/ui/EventTrigger.h"
#include "engine/ui/ScrollRect.h"
#include "game/effects/StarDishSpawner.h"
#include "game/presentation/TapToPlayButton.h"
#include "game/presentation/TouchCameraCtrl.h"
#include "game/presentation/UILoading.h"
#include "game/ui/BasePopup.h"
#include "game/ui/HomePopup.h"
#include "game/ui/OpenPopup.h"
#include "game/ui/OpenUpgradeButton.h"
#include "game/ui/UIDishInfo.h"
#include "game/ui/UIUnlock.h"
#include "game/ui/UiRoot.h"
#include "game/ui/UnlockDishButton.h"
#include "game/ui/UpgradeButton.h"
#include "game/ui/UpgradeDishButton.h"
#include "game/ui/UpgradeGenerateItem.h"
#include "game/ui/UpgradeItem.h"
#include "game/ui/UpgradePopup.h"
#include "tests/game/ui/ScreensWorld.h"

namespace {

// Checks the wiring of the shipped content: objects are fetched from a running scene, then their
// accessors are compared with null, an expected name or another object. A fresh world is started
// before each test and left at the loading stage, so a test that needs scene time to pass must
// idle for it itself. Screens already standing in the scene are fetched by class through a helper
// that also demands there is one of them, while list popups are opened through the popup manager.
// ASSERT guards pointers that later lines dereference; EXPECT lets the remaining parts still be
// reported.
class ScreenContentTest : public ::testing::Test {
 protected:
  // A fatal failure here makes gtest skip the test body, so no test runs on a half-loaded world.
  void SetUp() override { ASSERT_TRUE(s.Start()) << s.Error(); }
  template <class T>
  T* Only() {
    // The count check is not fatal: with two matches the test fails but goes on with the first,
    // and with none it returns null, so callers assert before dereferencing.
    std::vector<T*> all;
    s.Scene().FindObjectsOfType<T>(all, true);
    EXPECT_EQ(all.size(), 1u) << "expected exactly one " << typeid(T).name();
    return all.empty() ? nullptr : all.front();
  }
  // dinerMaxLevel stays 0, so Start() keeps the real Snack Bar and city list instead of the test
  // restaurant.
  ScreensWorld s;
};

TEST_F(ScreenContentTest, EveryListedPopupShowsUnderMainUiNamedLikeItsTemplate) {
  PopupManager& popups = s.Popups();
  ASSERT_NE(popups.PopupParents(), nullptr);
  EXPECT_EQ(popups.PopupParents()->Name(), "MainUI");
  ASSERT_FALSE(popups.ListPopup().empty());
  for (const PopupModel& model : popups.ListPopup()) {
    // Popups are opened one after another without hiding the previous one or running a frame, so
    // the checks see each popup as ShowPopup returns it.
    BasePopup* popup = popups.ShowPopup(model.PopupName());
    ASSERT_NE(popup, nullptr) << engine::EnumName(model.PopupName());
    EXPECT_EQ(popup->Object()->Name(), model.Template()->Name());
    EXPECT_EQ(popup->Object()->Parent(), popups.PopupParents());
    EXPECT_EQ(popup->GetName(), model.PopupName());
  }
}

TEST_F(ScreenContentTest, TheStartUpPartsAreFound) {
  UILoading* loading = Only<UILoading>();
  ASSERT_NE(loading, nullptr);
  // Holds only because PassLoading() was not called.
  EXPECT_EQ(s.Popups().Loading(), loading->Object());
  EXPECT_NE(loading->Slider(), nullptr);
  EXPECT_NE(loading->Fill(), nullptr);
  ASSERT_NE(loading->Button(), nullptr);
  auto* tap = loading->Button()->GetComponent<TapToPlayButton>();
  ASSERT_NE(tap, nullptr);
  EXPECT_EQ(tap->UiLoading(), loading->Object());
  EXPECT_NE(tap->Button(), nullptr);

  // The game manager's lookups: the counters panel and the dish panel by name and class, the camera.
  ASSERT_NE(s.Scene().Find("GoldGemPanel", true), nullptr);
  TouchCameraCtrl* cam = Only<TouchCameraCtrl>();
  ASSERT_NE(cam, nullptr);
  EXPECT_NE(cam->Cam(), nullptr);
  EXPECT_NE(cam->MobileTouchCamera(), nullptr);
  EXPECT_NE(cam->TouchInputController(), nullptr);
  // Comparing with the scene's single instance is stricter than a null check, and two nulls cannot
  // pass unnoticed because Only has then already failed the test.
  EXPECT_EQ(cam->UIDishInfo(), Only<UIDishInfo>());
  EXPECT_EQ(cam->UIUnlock(), Only<UIUnlock>());
}

TEST_F(ScreenContentTest, TheHomeOverlayFindsItsEntries) {
  HomePopup* home = Only<HomePopup>();
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->RenovateButton()->Name(), "RenovateButton");
  EXPECT_EQ(home->VaultButton()->Name(), "VaultButton");
  // The name is compared letter by letter, double t included, so it has to change together with
  // the object's name in the content.
  EXPECT_EQ(home->BoostButton()->Name(), "BoosttButton");
  EXPECT_EQ(home->UpgradesButton()->Name(), "UpgradesButton");
  EXPECT_EQ(home->ShopButton()->Name(), "ShopButton");
  ASSERT_NE(home->ShopEndButton(), nullptr);
  auto* open = home->UpgradesButton()->GetComponent<OpenUpgradeButton>();
  ASSERT_NE(open, nullptr);
  EXPECT_NE(open->CanUpgrade(), nullptr);
  // The home overlay was found above without ShowPopup, so it belongs to the scene and must not be
  // listed as a popup too.
  for (const PopupModel& m : s.Popups().ListPopup()) EXPECT_NE(m.PopupName(), PopupName::HOME);
}

TEST_F(ScreenContentTest, TheUpgradeScreenFindsItsPartsAndItsRows) {
  // At 1/60 s a frame this runs about 72 frames; the rows checked below depend on it.
  s.IdleSeconds(1.2);  // the upgrade list is loaded
  // The cast gives null both when no popup comes back and when its class is not UpgradePopup, so
  // one assert covers both.
  auto* popup = dynamic_cast<UpgradePopup*>(s.Popups().ShowPopup(PopupName::UPGRADE));
  ASSERT_NE(popup, nullptr);
  EXPECT_NE(popup->Renovate(), nullptr);
  EXPECT_NE(popup->RenovateButton(), nullptr);
  auto* list = popup->Object()->GetComponentInChildren<UpgradeGenerateItem>(true);
  ASSERT_NE(list, nullptr);
  ASSERT_NE(list->Template(), nullptr);
  // The row template must stay inactive itself, or it would show up as an extra row.
  EXPECT_FALSE(list->Template()->Object()->ActiveSelf());
  ASSERT_NE(list->Content(), nullptr);
  auto* scroll = popup->Object()->GetComponentInChildren<engine::ScrollRect>(true);
  ASSERT_NE(scroll, nullptr);
  // The scroll view has to move the same rectangle that the list names as its content, otherwise
  // dragging would leave the rows in place.
  EXPECT_EQ(scroll->Content(), engine::RectTransform::Of(list->Content()));

  ASSERT_FALSE(list->UpgradeItems().empty());
  UpgradeItem* row = list->UpgradeItems().front().Get();
  EXPECT_NE(row->ThumbImage(), nullptr);
  EXPECT_NE(row->TitleText(), nullptr);
  EXPECT_NE(row->DesText(), nullptr);
  EXPECT_NE(row->PriceText(), nullptr);
  ASSERT_NE(row->UpgradeButton(), nullptr);
  auto* buy = row->UpgradeButton()->Object()->GetComponent<UpgradeButton>();
  ASSERT_NE(buy, nullptr);
  // The link must run both ways: a button pointing at another row would pass a null check but act
  // for the wrong item.
  EXPECT_EQ(buy->Item(), row);
}

TEST_F(ScreenContentTest, TheOpeningPopupFindsItsTitleAndPicture) {
  auto* open = dynamic_cast<OpenPopup*>(s.Popups().ShowPopup(PopupName::OPEN));
  ASSERT_NE(open, nullptr);
  EXPECT_NE(open->Title(), nullptr);
  EXPECT_NE(open->Image(), nullptr);
}

TEST_F(ScreenContentTest, TheDishPanelsFindTheirParts) {
  // The panel starts inactive, as checked at the end of this block, so it is found only because
  // Only searches inactive objects too.
  UIDishInfo* info = Only<UIDishInfo>();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->Object()->Name(), "UIInfoDish");
  EXPECT_NE(info->Container(), nullptr);
  EXPECT_EQ(info->CanvasRect(), engine::RectTransform::Of(UiRoot::Find(&s.Scene())));
  EXPECT_NE(info->UpgradePriceText(), nullptr);
  EXPECT_NE(info->PriceText(), nullptr);
  EXPECT_NE(info->LevelText(), nullptr);
  EXPECT_NE(info->CookingTimeText(), nullptr);
  EXPECT_NE(info->Fill(), nullptr);
  EXPECT_NE(info->StarSO(), nullptr);
  EXPECT_NE(info->ProfitBonus(), nullptr);
  EXPECT_NE(info->MachineBonus(), nullptr);
  EXPECT_NE(info->EffectPosition(), nullptr);
  EXPECT_NE(info->GemImage(), nullptr);
  ASSERT_NE(info->StarSpawner(), nullptr);
  // A spawner found elsewhere in the scene would not be null either, so its place under this panel
  // is checked as well.
  EXPECT_TRUE(info->StarSpawner()->Object()->IsDescendantOf(info->Object()));
  ASSERT_NE(info->LevelUpButton(), nullptr);
  EXPECT_EQ(info->LevelUpButton()->Panel(), info);
  EXPECT_NE(info->LevelUpButton()->Max(), nullptr);
  EXPECT_FALSE(info->Object()->ActiveSelf());

  UIUnlock* unlock = Only<UIUnlock>();
  ASSERT_NE(unlock, nullptr);
  EXPECT_EQ(unlock->Object()->Name(), "UIUnlock");
  EXPECT_NE(unlock->Container(), nullptr);
  EXPECT_NE(unlock->PriceUnlockText(), nullptr);
  // The other half of the link checked from the camera's side in the start-up test.
  EXPECT_EQ(unlock->TouchCameraCtrl(), Only<TouchCameraCtrl>());
  // The argument true is needed because the panel, and so everything under it, is inactive at this
  // point.
  auto* button = unlock->Object()->GetComponentInChildren<UnlockDishButton>(true);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->Panel(), unlock);
  EXPECT_FALSE(unlock->Object()->ActiveSelf());
}

}  // namespace
