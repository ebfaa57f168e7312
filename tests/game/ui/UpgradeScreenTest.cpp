// The upgrade screen on the real scene: one row per upgrade not bought in list order, built once per
// restaurant, the buy button following the gold, a bought row gone before the gold is taken, the
// renovation area and shortcut, and the home badge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/data/NumberFormat.h"
#include "game/data/Prefs.h"
#include "game/data/Upgrade.h"
#include "game/data/UpgradeSO.h"
#include "game/ui/OpenUpgradeButton.h"
#include "game/ui/UpgradeButton.h"
#include "game/ui/UpgradeGenerateItem.h"
#include "game/ui/UpgradeItem.h"
#include "game/ui/UpgradePopup.h"
#include "tests/game/ui/ScreensWorld.h"

namespace {

// Drives the upgrade popup in the real scene, from content loading through the loading screen to
// purchases. Start() loads the content unless Prepare() already did, begins the scene, passes the
// loading screen and keeps the current upgrade list. Show() opens the popup and stores its row
// list, which Titles() reads, so Show() has to come first. Expected rows are worked out from the
// upgrade data and compared by title, which checks their order as well as their number.
class UpgradeScreenTest : public ::testing::Test {
 protected:
  void Start() {
    // Content is loaded once per test: a test that called Prepare() to set up saved state must not
    // load it again here.
    if (!prepared) {
      ASSERT_TRUE(s.Prepare()) << s.Error();
    }
    // The upgrade tutorial (which hides every popup when it starts) is behind this player.
    Prefs::SetIsTutorialUpgrade(true);
    ASSERT_TRUE(s.Begin());
    s.PassLoading();  // the upgrade list is loaded and set up meanwhile
    upgrades = UpgradeCtrl::Instance()->Upgrade();
    ASSERT_NE(upgrades, nullptr);
    // The tests use the first two upgrades by index and need others left over to compare the
    // order.
    ASSERT_GE(upgrades->Upgrades().size(), 3u);
  }
  UpgradePopup* Show() {
    auto* popup = dynamic_cast<UpgradePopup*>(s.Popups().ShowPopup(PopupName::UPGRADE));
    // Refreshed on every call, and null when the popup is missing or of another class.
    list = popup ? popup->Object()->GetComponentInChildren<UpgradeGenerateItem>(true) : nullptr;
    return popup;
  }
  std::vector<std::string> Titles() const {
    std::vector<std::string> out;
    for (const auto& row : list->UpgradeItems()) out.push_back(row->TitleText()->GetText());
    return out;
  }
  // Key under which a purchase is saved: title plus list index, so "Soda" at index 2 gives
  // "Soda2". The index keeps upgrades with equal titles apart.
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
  // The 7 on top is what must remain, which shows that exactly the price was taken.
  s.SetGold(price + 7);
  UpgradeItem* row = list->UpgradeItems()[0].Get();
  std::vector<std::string> rest = Titles();
  rest.erase(rest.begin());

  // Both values start out wrong on purpose: if the gold event never came, the checks below would
  // fail instead of passing by chance.
  bool rowShownWhenGoldChanged = true;
  double goldSeen = -1;
  engine::ScopedConnection gold = GoldCtrl::OnGoldChanged.Subscribe([&](double g) {
    // Records the row's state at the moment of the event; looking after the tap couldn't tell
    // which came first.
    rowShownWhenGoldChanged = row->Object()->ActiveInScene();
    goldSeen = g;
  });
  s.Tap(UiTestWorld::CentreOf(row->UpgradeButton()->Object()));
  EXPECT_FALSE(row->Object()->ActiveSelf());
  EXPECT_FALSE(rowShownWhenGoldChanged);
  EXPECT_DOUBLE_EQ(goldSeen, 7);
  EXPECT_DOUBLE_EQ(s.Gold(), 7);
  EXPECT_TRUE(Prefs::IsUpgrade(Id(*upgrades, 0)));
  EXPECT_TRUE(upgrades->Upgrades()[0]->IsUpgrade());
  EXPECT_EQ(Titles(), rest);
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

}  // namespace
