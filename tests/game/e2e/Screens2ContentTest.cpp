// The real content of the vault, detail, renovation, loading, map, settings and rating popups, the two
// tutorial overlays and the sound manager: each loads, and every reference its screen looks up by
// name is found in it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/content/Template.h"
#include "game/data/CitySO.h"
#include "game/effects/SoundManager.h"
#include "game/presentation/RateButton.h"
#include "game/presentation/RateCtrl.h"
#include "game/presentation/RatePopup.h"
#include "game/presentation/SettingPopup.h"
#include "game/presentation/SwtichBaseButton.h"
#include "game/presentation/TutorialCtrl.h"
#include "game/presentation/TutorialFocus.h"
#include "game/presentation/TutorialManager.h"
#include "game/ui/DetailVaultPopup.h"
#include "game/ui/LoadingRenovatePopup.h"
#include "game/ui/MapPopup.h"
#include "game/ui/OpenDetailVaultButton.h"
#include "game/ui/RenovatePopup.h"
#include "game/ui/RestaurantItem.h"
#include "game/ui/RestaurantItemCtrl.h"
#include "game/ui/UnlockVaultButton.h"
#include "game/ui/UpgradeRenovateButton.h"
#include "game/ui/UpgradeVaultButton.h"
#include "game/ui/VaultGenerateItem.h"
#include "game/ui/VaultItem.h"
#include "game/ui/VaultPopup.h"
#include "tests/game/e2e/Screens2World.h"

namespace {

// Starts a small scene of its own over the shipped content before each test, then opens popups
// through PopupManager and asserts on what their getters return. SetUp must succeed first, since
// the tests reach PopupManager, TutorialManager and SoundManager through static instances that the
// scene's objects supply. A popup comes from Show, already cast to its own class, and the checks
// go on from there into its children. The tutorial overlays are instead instantiated straight from
// their templates.
class Screens2ContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed ASSERT in SetUp makes gtest skip the test body, so a content error is reported once
    // here, with its text, and not as a row of missing parts.
    ASSERT_TRUE(s.w.LoadFolder("content")) << s.Error();
    // A scene of our own over the real templates: the canvas and popup list are the test's, so that
    // this checks the screens without the rest of the game scene.
    s.w.Load("scene", "Screens2Content", R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
       "components": [{"class": "Camera", "orthographicSize": 9.6}]},
      {"name": "VaultCtrl", "components": [{"class": "VaultCtrl", "vaults": ["TipJar", "BoostMultiplier",
          "InvestorGem", "OfflineTime", "OrderSpeed", "AdBoostDuration", "TipAmount", "OfflineEarnings",
          "CustomerSpeed", "InvestorOffer", "StartGold"]}]},
      {"template": "SceneAudio"},
      {"template": "SceneTutorial"},
      {"name": "Canvas", "components": [{"class": "Canvas"}, {"class": "PopupManager", "listPopup": [
          {"popupName": "VAULT", "template": "VaultPopup"}, {"popupName": "VAULT_DETAIL", "template": "DetailVaultPopup"},
          {"popupName": "RENOVATE", "template": "RenovatePopup"},
          {"popupName": "LOADING_RENOVATE", "template": "LoadingRenovatePopup"},
          {"popupName": "MAP", "template": "MapPopup"}, {"popupName": "SETTING", "template": "SettingPopup"},
          {"popupName": "RATE", "template": "RatePopup"}]}],
       "children": [{"name": "MainUI", "components": [{"class": "RectTransform", "anchorMin": [0, 0],
                     "anchorMax": [1, 1], "sizeDelta": [0, 0]}]}]}]})");
    // The scene is added after the folder and before this call because its JSON refers by name to
    // templates it does not define, such as SceneAudio and VaultPopup.
    ASSERT_TRUE(s.w.Finish()) << s.Error();
    ASSERT_TRUE(s.w.StartScene("Screens2Content"));
    s.Frames(1);
  }
  // T must be the popup's own class or a base of it. The cast gives null both when no popup came
  // back and when it is of another class, so one check covers both. A fatal ASSERT cannot be used
  // in a function that returns a value, which is why callers assert the result again before using
  // it.
  template <class T>
  T* Show(PopupName name) {
    // The listPopup in SetUp has an entry for each of the seven names the tests ask for; a test
    // for a further popup needs its entry there too.
    auto* popup = dynamic_cast<T*>(PopupManager::Instance()->ShowPopup(name));
    EXPECT_NE(popup, nullptr) << engine::EnumName(name);
    return popup;
  }

  Screens2World s;
};

TEST_F(Screens2ContentTest, TheVaultScreensFindEveryPart) {
  auto* vault = Show<VaultPopup>(PopupName::VAULT);
  ASSERT_NE(vault, nullptr);
  EXPECT_NE(vault->UnlockPanel(), nullptr);
  auto* unlock = vault->UnlockPanel()->GetComponentInChildren<UnlockVaultButton>(true);
  ASSERT_NE(unlock, nullptr);  // the button sits inside the panel
  EXPECT_NE(unlock->Text(), nullptr);
  EXPECT_NE(unlock->FreeUnlock(), nullptr);
  EXPECT_NE(unlock->GemUnlock(), nullptr);
  EXPECT_NE(unlock->Button(), nullptr);
  auto* grid = vault->Object()->GetComponentInChildren<VaultGenerateItem>();
  ASSERT_NE(grid, nullptr);
  ASSERT_NE(grid->Template(), nullptr);
  EXPECT_NE(grid->Content(), nullptr);
  // The parts are checked on the grid's template, not on a generated tile, so these checks do not
  // depend on the frames run below.
  const VaultItem* tile = grid->Template();
  EXPECT_NE(tile->LockGO(), nullptr);
  EXPECT_NE(tile->UnlockGO(), nullptr);
  EXPECT_NE(tile->VaultImage(), nullptr);
  EXPECT_NE(tile->LevelText(), nullptr);
  EXPECT_NE(tile->Object()->GetComponent<OpenDetailVaultButton>(), nullptr);
  s.Frames(2);
  // Eleven is also the number of names given to VaultCtrl in SetUp, so a new vault item means
  // changing both places.
  EXPECT_EQ(grid->VaultItems().size(), 11u);  // one tile per vault item of the game

  auto* detail = Show<DetailVaultPopup>(PopupName::VAULT_DETAIL);
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->Object()->Name(), "DetailVaultPopup");
  for (engine::Text* t : {detail->TitleText(), detail->LevelText(), detail->DesText(), detail->ShortDesText(),
                          detail->CurrentText(), detail->NextText()})
    EXPECT_NE(t, nullptr);
  EXPECT_NE(detail->Arrow(), nullptr);
  EXPECT_NE(detail->ThumbImage(), nullptr);
  UpgradeVaultButton* upgrade = detail->UpgradeButton();
  ASSERT_NE(upgrade, nullptr);
  // Compares identity, not just presence: a button tied to another popup object would pass a null
  // check and still fail here.
  EXPECT_EQ(upgrade->GetDetailVaultPopup(), detail);
  EXPECT_NE(upgrade->Max(), nullptr);
  EXPECT_NE(upgrade->Text(), nullptr);
  EXPECT_NE(upgrade->FreeUnlock(), nullptr);
  EXPECT_NE(upgrade->GemUnlock(), nullptr);
}

TEST_F(Screens2ContentTest, TheRenovationLoadingAndMapScreensFindEveryPart) {
  auto* renovate = Show<RenovatePopup>(PopupName::RENOVATE);
  ASSERT_NE(renovate, nullptr);
  EXPECT_NE(renovate->CitySO(), nullptr);
  for (engine::Text* t : {renovate->BeforeNameText(), renovate->AfterNameText(), renovate->PriceText()})
    EXPECT_NE(t, nullptr);
  EXPECT_NE(renovate->BeforeImage(), nullptr);
  EXPECT_NE(renovate->AfterImage(), nullptr);
  EXPECT_NE(renovate->ComingSoonImage(), nullptr);
  ASSERT_NE(renovate->UpgradeButton(), nullptr);
  EXPECT_NE(renovate->UpgradeButton()->Object()->GetComponent<UpgradeRenovateButton>(), nullptr);

  auto* loading = Show<LoadingRenovatePopup>(PopupName::LOADING_RENOVATE);
  ASSERT_NE(loading, nullptr);
  EXPECT_NE(loading->Fill(), nullptr);
  EXPECT_FLOAT_EQ(loading->LoadingTime(), 3.0f);

  auto* map = Show<MapPopup>(PopupName::MAP);
  ASSERT_NE(map, nullptr);
  EXPECT_NE(map->ShopButton(), nullptr);
  // One page per city, each with a list long enough for its city: item i shows restaurant i.
  const auto& cities = map->CityMaps();
  // Runs parallel to the pages: lists[c] belongs to cities[c]. A page without a list still adds a
  // null entry, so the indexes do not shift.
  std::vector<RestaurantItemCtrl*> lists;
  for (const engine::ObjectRef& page : cities) {
    ASSERT_TRUE(page);
    // The search has to take in inactive objects, because every page after the first is expected
    // to be hidden while the map shows the first city.
    lists.push_back(page->GetComponentInChildren<RestaurantItemCtrl>(true));
  }
  ASSERT_FALSE(lists.empty());
  ASSERT_NE(lists[0]->CitySO(), nullptr);
  // Equal sizes make index c valid for both the pages and the city data in the loop below.
  ASSERT_EQ(lists.size(), lists[0]->CitySO()->Cities().size());
  for (size_t c = 0; c < lists.size(); ++c) {
    RestaurantItemCtrl* list = lists[c];
    ASSERT_NE(list, nullptr);
    EXPECT_NE(list->GetScrollRect(), nullptr);
    // At least as many, not exactly as many: a city with three restaurants passes with three items
    // or with five, but fails with two, as restaurant 2 would have no item.
    EXPECT_GE(list->RestaurantItems().size(), list->CitySO()->Cities()[c].Restaurants().size()) << "city " << c;
    for (const auto& item : list->RestaurantItems()) {
      ASSERT_TRUE(item);
      EXPECT_NE(item->UnlockGo(), nullptr);
      EXPECT_NE(item->LockGo(), nullptr);
      EXPECT_NE(item->Image(), nullptr);
      EXPECT_EQ(item->NameText().size(), 2u);
    }
  }
  EXPECT_TRUE(cities[0]->ActiveInScene());  // the first city's page in the first city
  for (size_t c = 1; c < cities.size(); ++c) EXPECT_FALSE(cities[c]->ActiveInScene());
}

TEST_F(Screens2ContentTest, TheSettingsAndRatingPopupsFindEveryPart) {
  auto* setting = Show<SettingPopup>(PopupName::SETTING);
  ASSERT_NE(setting, nullptr);
  EXPECT_NE(setting->VersionText(), nullptr);
  std::vector<SwtichBaseButton*> switches;
  setting->Object()->GetComponentsInChildren<SwtichBaseButton>(switches);
  ASSERT_EQ(switches.size(), 3u);
  for (SwtichBaseButton* sw : switches) {
    EXPECT_NE(sw->On(), nullptr);
    EXPECT_NE(sw->Off(), nullptr);
    // Two null checks alone would pass if both lookups ended at the same object.
    EXPECT_NE(sw->On(), sw->Off());
    EXPECT_NE(sw->Button(), nullptr);
  }

  auto* rate = Show<RatePopup>(PopupName::RATE);
  ASSERT_NE(rate, nullptr);
  EXPECT_NE(rate->Text(), nullptr);
  auto* picker = rate->Object()->GetComponentInChildren<RateCtrl>();
  ASSERT_NE(picker, nullptr);
  // Has to be fatal, since the loop below indexes stars 0 to 4.
  ASSERT_EQ(picker->Stars().size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    ASSERT_TRUE(picker->Stars()[i]);
    EXPECT_NE(picker->Stars()[i]->Child(0), nullptr);
    // Compares each star with those before it, ten pairs for five stars, so no two may share a
    // name.
    for (size_t j = 0; j < i; ++j) EXPECT_NE(picker->Stars()[i]->Name(), picker->Stars()[j]->Name());
  }
  auto* button = rate->Object()->GetComponentInChildren<RateButton>();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->GetRateCtrl(), picker);
}

TEST_F(Screens2ContentTest, TheTutorialOverlaysAndTheSoundManagerAreComplete) {
  TutorialManager* manager = TutorialManager::Instance();
  ASSERT_NE(manager, nullptr);
  ASSERT_NE(manager->TipJar(), nullptr);
  EXPECT_EQ(manager->TipJar()->Name(), "TipJar");
  struct Case {
    const char* templateName;
    const char* rootName;
    size_t steps;
  };
  // The step count serves both as the exact size expected and as the loop bound, so the size check
  // must come before the steps are indexed.
  for (const Case c : {Case{"TutorialUpgrade", "UpgradeTutorial", 2}, Case{"TutorialVault", "VaultTutorial", 3}}) {
    const auto* tpl = s.w.assets.Find<engine::Template>(c.templateName);
    ASSERT_NE(tpl, nullptr) << c.templateName;
    // The template and its root object have different names, TutorialUpgrade and UpgradeTutorial
    // for instance, so renaming one does not cover the other.
    EXPECT_EQ(tpl->Root()->Name(), c.rootName);
    engine::SceneObject* overlay = s.w.Scene().Instantiate(*tpl->Root(), s.Find("Canvas"));
    auto* ctrl = overlay->GetComponent<TutorialCtrl>();
    ASSERT_NE(ctrl, nullptr);
    ASSERT_EQ(ctrl->Tutorials().size(), c.steps) << c.templateName;
    for (size_t i = 0; i < c.steps; ++i) {
      engine::SceneObject* stepObject = ctrl->Tutorials()[i].Get();
      // Just the first step may start switched on: for the vault overlay's three steps the
      // expected flags are true, false, false.
      EXPECT_EQ(stepObject->ActiveSelf(), i == 0) << c.templateName << " step " << i;
      EXPECT_NE(stepObject->GetComponent<TutorialFocus>(), nullptr);
      for (const char* part : {"BlockTop", "BlockBottom", "BlockLeft", "BlockRight", "Pointer"})
        EXPECT_NE(stepObject->FindDirectChild(part), nullptr) << c.templateName << " step " << i << " " << part;
    }
    // Removes this overlay before the next case puts its own under the same Canvas.
    s.w.Scene().Destroy(overlay);
  }

  SoundManager* sound = SoundManager::Instance();
  ASSERT_NE(sound, nullptr);
  for (engine::AudioClip* clip :
       {sound->BackgroundClip(), sound->ClickClip(), sound->CollectGoldClip(), sound->OpenChestClip()}) {
    ASSERT_NE(clip, nullptr);
    // A clip can be present and still hold no sound, which the null check would not notice.
    EXPECT_GT(clip->Length(), 0.0);
  }
  // The loop above has already ended the test if this clip is null, so it can be dereferenced
  // here.
  EXPECT_GT(sound->BackgroundClip()->Length(), 10.0);  // a music loop, not an effect
}

}  // namespace
