// The upgrade screen on the real scene: one row per upgrade not bought in list order, built once per
// restaurant, the buy button following the gold, a bought row gone before the gold is taken, the
// renovation area and shortcut, and the home badge.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/data/NumberFormat.h"
#include "game/data/Prefs.h"
#include "game/data/Upgrade.h"
#include "game/data/UpgradeSO.h"
#include "game/ui/BuyAllUpgradeButton.h"
#include "game/ui/LeavingRow.h"
#include "game/ui/OpenUpgradeButton.h"
#include "game/ui/PriceLook.h"
#include "game/ui/UpgradeButton.h"
#include "game/ui/UpgradeGenerateItem.h"
#include "game/ui/UpgradeItem.h"
#include "game/ui/UpgradePopup.h"
#include "tests/game/ui/ScreensWorld.h"

namespace {

class UpgradeScreenTest : public ::testing::Test {
 protected:
  void Start() {
    if (!prepared) {
      ASSERT_TRUE(s.Prepare()) << s.Error();
    }
    // The upgrade tutorial (which hides every popup when it starts) is behind this player.
    Prefs::SetIsTutorialUpgrade(true);
    ASSERT_TRUE(s.Begin());
    s.PassLoading();  // the upgrade list is loaded and set up meanwhile
    upgrades = UpgradeCtrl::Instance()->Upgrade();
    ASSERT_NE(upgrades, nullptr);
    ASSERT_GE(upgrades->Upgrades().size(), 3u);
  }
  UpgradePopup* Show() {
    auto* popup = dynamic_cast<UpgradePopup*>(s.Popups().ShowPopup(PopupName::UPGRADE));
    list = popup ? popup->Object()->GetComponentInChildren<UpgradeGenerateItem>(true) : nullptr;
    return popup;
  }
  std::vector<std::string> Titles() const {
    std::vector<std::string> out;
    for (const auto& row : list->UpgradeItems()) out.push_back(row->TitleText()->GetText());
    return out;
  }
  // Seen by the player: active, and not faded out by its group (a leaving row).
  static bool Visible(const UpgradeItem* row) {
    const auto* group = row->Object()->GetComponent<engine::CanvasGroup>();
    return row->Object()->ActiveInScene() && (!group || group->Alpha() > 0.0f);
  }
  // The UI object a finger at `p` would press (the topmost hit).
  engine::SceneObject* HitAt(engine::Vec2 p) {
    std::vector<engine::SceneObject*> hits;
    engine::EventSystem::Current()->RaycastAll(p, hits);
    return hits.empty() ? nullptr : hits.front();
  }
  int Bought() const {
    int n = 0;
    for (const auto& u : upgrades->Upgrades()) n += u->IsUpgrade() ? 1 : 0;
    return n;
  }
  static std::string Id(const UpgradeSO& so, size_t i) { return so.Upgrades()[i]->Title() + std::to_string(i); }

  // Content loaded, scene not started: saved state can be set up first.
  void Prepare() {
    ASSERT_TRUE(s.Prepare()) << s.Error();
    prepared = true;
  }

  ScreensWorld s;
  bool prepared = false;
  UpgradeSO* upgrades = nullptr;
  UpgradeGenerateItem* list = nullptr;
};

TEST_F(UpgradeScreenTest, RowsShowTheUpgradesNotBoughtInListOrderAndAreBuiltOnce) {
  Start();
  // Taking out the second entry leaves a gap inside the list, so the rows must read 0, 2, 3 and so
  // on.
  UpgradeCtrl::Instance()->UpgradeItem(*upgrades->Upgrades()[1]);  // bought before the screen was opened
  UpgradePopup* popup = Show();
  ASSERT_NE(popup, nullptr);
  std::vector<std::string> expected;
  for (size_t i = 0; i < upgrades->Upgrades().size(); ++i)
    if (i != 1) expected.push_back(upgrades->Upgrades()[i]->Title());
  EXPECT_EQ(Titles(), expected);
  const UpgradeItem* first = list->UpgradeItems()[0].Get();
  EXPECT_EQ(first->PriceText()->GetText(), NumberFormat::Format(upgrades->Upgrades()[0]->Price()));
  EXPECT_EQ(first->DesText()->GetText(), upgrades->Upgrades()[0]->Des());
  EXPECT_EQ(first->ThumbImage()->GetSprite(), upgrades->Upgrades()[0]->Sprite());

  // Counting children rather than listed rows also catches duplicates that are created but hidden.
  const size_t children = list->Content()->ChildCount();
  s.Popups().HidePopup(PopupName::UPGRADE);
  // Gives the hide time to finish, so that the next Show() is a real reopening.
  s.IdleSeconds(0.5);
  Show();
  s.Idle();
  EXPECT_EQ(list->Content()->ChildCount(), children);
  EXPECT_EQ(Titles(), expected);
}

TEST_F(UpgradeScreenTest, TheNextRestaurantsListReusesTheHiddenRowsOfTheFinishedOne) {
  Start();
  Show();
  s.Idle(20);
  const size_t rows = list->UpgradeItems().size();
  // Every row bought (as a finished restaurant's), then the next list is set up: the same upgrades
  // as not bought, announced as the upgrade controller does after a renovation.
  for (const auto& u : upgrades->Upgrades()) UpgradeCtrl::Instance()->UpgradeItem(*u);
  // Loops over a copy because a bought row leaves the list, and changing the vector during the
  // loop would invalidate its iterators.
  for (const auto& row : std::vector<engine::Ref<UpgradeItem>>(list->UpgradeItems())) list->UpgradeHandle(row.Get());
  const size_t children = list->Content()->ChildCount();
  s.Popups().HidePopup(PopupName::UPGRADE);
  s.IdleSeconds(0.5);
  for (const auto& u : upgrades->Upgrades()) u->SetIsUpgrade(false);
  // Raised by hand, since no renovation runs here; this is the signal for the list to set itself
  // up again.
  UpgradeCtrl::OnSetUpDone.Raise();
  Show();
  s.Idle();
  EXPECT_EQ(list->Content()->ChildCount(), children) << "no new row while hidden ones are there";
  ASSERT_EQ(list->UpgradeItems().size(), rows);
  std::vector<std::string> expected;
  for (const auto& u : upgrades->Upgrades()) expected.push_back(u->Title());
  EXPECT_EQ(Titles(), expected);
  for (const auto& row : list->UpgradeItems()) EXPECT_TRUE(row->Object()->ActiveInScene());
}

TEST_F(UpgradeScreenTest, TheBuyButtonFollowsTheGoldToTheExactPrice) {
  Start();
  Show();
  const double price = upgrades->Upgrades()[0]->Price();
  engine::Button* buy = list->UpgradeItems()[0]->UpgradeButton();
  s.SetGold(price - 1);
  EXPECT_FALSE(buy->Interactable());
  s.SetGold(price);
  EXPECT_TRUE(buy->Interactable());
  // Takes the gold from the exact price to one below it, so the button must also lock again on a
  // relative change.
  GoldCtrl::Instance()->GoldValueChange(-1);
  EXPECT_FALSE(buy->Interactable());
}

TEST_F(UpgradeScreenTest, ABoughtRowDisappearsBeforeTheGoldIsTakenAndTheRestKeepTheirOrder) {
  Start();
  Show();
  s.Idle(20);
  const double price = upgrades->Upgrades()[0]->Price();
  s.SetGold(price + 7);
  UpgradeItem* row = list->UpgradeItems()[0].Get();
  std::vector<std::string> rest = Titles();
  rest.erase(rest.begin());

  bool rowShownWhenGoldChanged = true;
  double goldSeen = -1;
  engine::ScopedConnection gold = GoldCtrl::OnGoldChanged.Subscribe([&](double g) {
    rowShownWhenGoldChanged = Visible(row);
    goldSeen = g;
  });
  s.Tap(UiTestWorld::CentreOf(row->UpgradeButton()->Object()));
  EXPECT_FALSE(Visible(row));
  EXPECT_TRUE(row->IsLeaving());
  EXPECT_FALSE(rowShownWhenGoldChanged);
  EXPECT_DOUBLE_EQ(goldSeen, 7);
  EXPECT_DOUBLE_EQ(s.Gold(), 7);
  EXPECT_TRUE(Prefs::IsUpgrade(Id(*upgrades, 0)));
  EXPECT_TRUE(upgrades->Upgrades()[0]->IsUpgrade());
  EXPECT_EQ(Titles(), rest);
  s.IdleSeconds(LeavingRow::kSettleSeconds + LeavingRow::kCloseSeconds + 0.05);
  EXPECT_FALSE(row->Object()->ActiveSelf()) << "gone from the list once the finger is off";
}

TEST_F(UpgradeScreenTest, EverythingBoughtShowsTheRenovationAreaAndTheShortcutOnlyWhenRenovationOpens) {
  // Content has to be loaded first so the upgrade list can be found, and the scene must not have
  // begun, so that it starts with these purchases already saved.
  Prepare();
  const UpgradeSO* so = s.assets.Find<UpgradeSO>("Upgrades_SnackBar");
  ASSERT_NE(so, nullptr);
  for (size_t i = 0; i < so->Upgrades().size(); ++i) Prefs::SetUpgrade(Id(*so, i), true);
  Start();
  UpgradePopup* popup = Show();
  EXPECT_TRUE(list->UpgradeItems().empty());
  EXPECT_TRUE(popup->Renovate()->ActiveSelf());
  EXPECT_FALSE(popup->RenovateButton()->ActiveSelf());  // every dish is not at its top yet
  // Raising the event directly stands for renovation opening, without bringing every dish to its
  // top level.
  UpgradeCtrl::OnRenovarateChanged.Raise(true);
  EXPECT_TRUE(popup->RenovateButton()->ActiveSelf());
  UpgradeCtrl::OnRenovarateChanged.Raise(false);
  EXPECT_FALSE(popup->RenovateButton()->ActiveSelf());
}

TEST_F(UpgradeScreenTest, WithUpgradesLeftTheAreaIsHiddenAndTheShortcutShown) {
  Start();
  UpgradePopup* popup = Show();
  EXPECT_FALSE(popup->Renovate()->ActiveSelf());
  EXPECT_TRUE(popup->RenovateButton()->ActiveSelf());
}

TEST_F(UpgradeScreenTest, TheFifthRestaurantOfTheFirstCityNeverShowsTheShortcut) {
  Prefs::SetCity(0);
  // The index counts from 0, so 4 is the fifth restaurant. It is written before Start() so that
  // the scene begins there.
  Prefs::SetRestaurant(4);
  Start();
  UpgradePopup* popup = Show();
  EXPECT_FALSE(popup->RenovateButton()->ActiveSelf());
  // The same event makes the shortcut appear in the first restaurant; here it must have no effect.
  UpgradeCtrl::OnRenovarateChanged.Raise(true);
  EXPECT_FALSE(popup->RenovateButton()->ActiveSelf());
}

TEST_F(UpgradeScreenTest, TheShortcutClosesTheScreenAndOpensRenovationAFifthOfASecondLater) {
  Start();
  UpgradePopup* popup = Show();
  // Lets the popup settle, since the tap point is taken from the button's current rectangle.
  s.Idle(20);
  // "RenovateButton" is also the home entry's name; press the shortcut itself.
  s.Tap(UiTestWorld::CentreOf(popup->RenovateButton()));
  EXPECT_TRUE(popup->IsHiding());
  // The two waits lie on either side of the 0.2 s delay: at 0.15 s the renovation popup is not up
  // yet, at 0.25 s it is.
  s.IdleSeconds(0.15);
  EXPECT_FALSE(s.Shown("RenovatePopup"));
  s.IdleSeconds(0.1);
  EXPECT_TRUE(s.Shown("RenovatePopup"));
  EXPECT_FALSE(popup->Object()->ActiveInScene());
}

TEST_F(UpgradeScreenTest, TheHomeBadgeFollowsTheAffordabilityChanges) {
  Start();
  auto* open = s.Find("UpgradesButton")->GetComponent<OpenUpgradeButton>();
  ASSERT_NE(open, nullptr);
  ASSERT_TRUE(open->Object()->ActiveInScene());
  // Gold equal to one upgrade's price is enough to count as affordable; at 0 gold the badge goes
  // out.
  s.SetGold(upgrades->Upgrades()[0]->Price());
  EXPECT_TRUE(UpgradeCtrl::Instance()->CanUpgrade());
  EXPECT_TRUE(open->CanUpgrade()->ActiveSelf());
  s.SetGold(0);
  EXPECT_FALSE(open->CanUpgrade()->ActiveSelf());
}

// A fast finger on the buy button: the second tap of a double tap, at any gap, lands on the gap the
// bought row left and buys nothing; once the finger has been off for a moment the gap closes and the
// next row is under it, so a later, deliberate tap there buys that row.
TEST_F(UpgradeScreenTest, ADoubleTapBuysOneRowAndTheNextSlidesUpOnlyOnceTheFingerIsOff) {
  Start();
  Show();
  s.Idle(20);
  s.SetGold(1e9);
  const engine::Vec2 at = UiTestWorld::CentreOf(list->UpgradeItems()[0]->UpgradeButton()->Object());
  for (const int gapMs : {16, 50, 100, 150, 250}) {
    SCOPED_TRACE(std::to_string(gapMs) + " ms between the taps");
    const int before = Bought();
    UpgradeItem* next = list->UpgradeItems()[1].Get();
    const engine::Rect nextRect = engine::RectTransform::Of(next->Object())->ScreenRect();
    s.Tap(at);
    EXPECT_EQ(Bought(), before + 1);
    s.Idle((gapMs * 60 + 500) / 1000 - 1);
    s.Tap(at);
    EXPECT_EQ(Bought(), before + 1) << "the second tap buys nothing";
    EXPECT_EQ(engine::RectTransform::Of(next->Object())->ScreenRect().y, nextRect.y) << "the list held still";
    s.IdleSeconds(LeavingRow::kSettleSeconds + LeavingRow::kCloseSeconds + 0.05);
    EXPECT_EQ(HitAt(at), next->UpgradeButton()->Object()) << "the next row is under the finger now";
  }
}

TEST_F(UpgradeScreenTest, TheListHoldsStillWhileTheFingerStaysDown) {
  Start();
  Show();
  s.Idle(20);
  s.SetGold(1e9);
  const engine::Vec2 at = UiTestWorld::CentreOf(list->UpgradeItems()[0]->UpgradeButton()->Object());
  UpgradeItem* next = list->UpgradeItems()[1].Get();
  const float nextY = engine::RectTransform::Of(next->Object())->ScreenRect().y;
  s.Tap(at);
  s.Idle(2);
  s.Press(at);  // the second tap, held
  for (int i = 0; i < 60; ++i) s.Idle();
  EXPECT_EQ(engine::RectTransform::Of(next->Object())->ScreenRect().y, nextY);
  s.Release(at);
  EXPECT_EQ(Bought(), 1);
  s.IdleSeconds(LeavingRow::kSettleSeconds + LeavingRow::kCloseSeconds + 0.05);
  EXPECT_GT(engine::RectTransform::Of(next->Object())->ScreenRect().y, nextY) << "moved up into the gap";
  EXPECT_EQ(HitAt(at), next->UpgradeButton()->Object());
}

// A tap that closes the screen, and a second one on a row while the hide clip plays: nothing bought.
TEST_F(UpgradeScreenTest, TheClosingScreenTakesNoPress) {
  Start();
  s.SetGold(1e9);
  for (const int gapMs : {16, 50, 100, 150}) {
    SCOPED_TRACE(std::to_string(gapMs) + " ms between the taps");
    UpgradePopup* popup = Show();
    s.Idle(20);
    const engine::Vec2 row = UiTestWorld::CentreOf(list->UpgradeItems()[0]->UpgradeButton()->Object());
    s.Tap(UiTestWorld::CentreOf(popup->Object()->FindChild("CloseButton")));
    ASSERT_TRUE(popup->IsHiding());
    s.Idle((gapMs * 60 + 500) / 1000 - 1);
    s.Tap(row);
    EXPECT_EQ(Bought(), 0);
    s.IdleSeconds(0.5);
    EXPECT_FALSE(popup->Object()->ActiveInScene());
  }
}

// The home badge says an upgrade is affordable, and the rows are authored cheapest first: the list
// opens at its top wherever it was left.
TEST_F(UpgradeScreenTest, EveryOpeningStartsAtTheTopOfTheList) {
  Start();
  Show();
  s.Idle(20);
  auto* scroll = list->Object()->GetComponent<engine::ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  const engine::Rect view = scroll->Viewport()->ScreenRect();
  const engine::Vec2 from{view.x + view.width * 0.3f, view.y + view.height * 0.2f};
  s.Drag(from, from + engine::Vec2{0, view.height * 0.7f});
  s.IdleSeconds(1);
  ASSERT_LT(scroll->VerticalNormalizedPosition(), 0.5f) << "scrolled down to the last rows";
  s.Popups().HidePopup(PopupName::UPGRADE);
  s.IdleSeconds(0.5);

  Show();
  s.Idle();
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
  const engine::Rect first = engine::RectTransform::Of(list->UpgradeItems()[0]->Object())->ScreenRect();
  EXPECT_LE(first.y + first.height, view.y + view.height + 0.5f);
  EXPECT_GE(first.y, view.y);
}

// "BUY ALL": every row the gold covers, top to bottom, each as its own button would buy it; a row
// too dear is skipped and a cheaper one below it still bought.
TEST_F(UpgradeScreenTest, BuyAllBuysEveryRowTheGoldCoversTopToBottomAsSinglePressesWould) {
  Start();
  UpgradePopup* popup = Show();
  s.Idle(20);
  auto* buyAll = popup->BuyAllButton()->GetComponent<BuyAllUpgradeButton>();
  ASSERT_NE(buyAll, nullptr);
  const auto& all = upgrades->Upgrades();
  // Gold for the first row and the third: the second is skipped unless it is cheaper than the third.
  const double gold = all[0]->Price() + all[2]->Price();
  s.SetGold(gold);
  std::vector<size_t> expected;
  double left = gold, total = 0;
  for (size_t i = 0; i < all.size(); ++i)
    if (left >= all[i]->Price()) {
      left -= all[i]->Price();
      total += all[i]->Price();
      expected.push_back(i);
    }
  ASSERT_GE(expected.size(), 2u);
  ASSERT_LT(expected.size(), all.size()) << "the case needs a row the gold does not cover";
  EXPECT_EQ(buyAll->Label()->GetText(), "BUY ALL (" + std::to_string(expected.size()) + ")");
  EXPECT_EQ(buyAll->PriceText()->GetText(), NumberFormat::Format(total));
  EXPECT_TRUE(buyAll->Button()->Interactable());

  std::vector<std::string> announced;
  engine::ScopedConnection c = UpgradeCtrl::OnUpgrade.Subscribe([&](::Upgrade& u) { announced.push_back(u.Title()); });
  std::vector<std::string> rest;
  std::vector<std::string> bought;
  for (size_t i = 0, e = 0; i < all.size(); ++i)
    if (e < expected.size() && expected[e] == i) {
      bought.push_back(all[i]->Title());
      ++e;
    } else {
      rest.push_back(all[i]->Title());
    }
  s.Tap(UiTestWorld::CentreOf(buyAll->Object()));
  s.IdleSeconds(LeavingRow::kSettleSeconds + LeavingRow::kCloseSeconds + 0.05);
  EXPECT_EQ(announced, bought) << "in list order, once each";
  for (size_t i = 0; i < all.size(); ++i)
    EXPECT_EQ(Prefs::IsUpgrade(Id(*upgrades, i)), std::find(expected.begin(), expected.end(), i) != expected.end())
        << i;
  EXPECT_DOUBLE_EQ(s.Gold(), gold - total);
  std::vector<std::string> shown;
  for (const auto& row : list->UpgradeItems())
    if (Visible(row.Get())) shown.push_back(row->TitleText()->GetText());
  EXPECT_EQ(shown, rest);

  // Nothing affordable: the cannot-afford look, and a press buys nothing.
  s.SetGold(0);
  EXPECT_TRUE(PriceLook::CannotAfford(*buyAll->Button()));
  s.Tap(UiTestWorld::CentreOf(buyAll->Object()));
  s.Idle(2);
  EXPECT_EQ(announced.size(), bought.size());
}

TEST_F(UpgradeScreenTest, BuyAllGoesOnceEveryUpgradeIsBoughtAndTheShortcutMovesToTheMiddle) {
  Start();
  UpgradePopup* popup = Show();
  s.Idle(20);
  s.SetGold(1e15);
  const float besideX = popup->RenovateButton()->GetComponent<engine::RectTransform>()->AnchoredPosition().x;
  EXPECT_GT(besideX, 0.0f);
  s.Tap(UiTestWorld::CentreOf(popup->BuyAllButton()));
  s.Idle(2);
  EXPECT_EQ(Bought(), static_cast<int>(upgrades->Upgrades().size()));
  EXPECT_FALSE(popup->BuyAllButton()->ActiveSelf());
  EXPECT_TRUE(popup->Renovate()->ActiveSelf());
  EXPECT_FLOAT_EQ(popup->RenovateButton()->GetComponent<engine::RectTransform>()->AnchoredPosition().x, 0.0f);
}

}  // namespace
