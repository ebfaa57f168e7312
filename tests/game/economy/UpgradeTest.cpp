// Upgrades: the load sequence and its replay, ids, purchase order, the two flags and when they are
// announced.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/data/Prefs.h"
#include "game/data/RestaurantSO.h"
#include "game/data/UpgradeSO.h"
#include "game/ui/UpgradeDishButton.h"
#include "tests/game/economy/EconomyWorld.h"

namespace {

// Runs the upgrade controller in an EconomyWorld on simulated time and checks its flags, saved
// state and event order. SetUp subscribes to four static events before the game starts, so the
// journal also catches what the load raises. The load is timed: the list arrives and bought items
// are replayed at 0.5 s, and set-up is done at 1 s. Tests therefore advance about 1.1 s before
// they touch Item, which dereferences the loaded list. Most then clear the journal, so that the
// comparison covers only the step under test.
class UpgradeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Records the saved staff speed at the moment of the event, which shows whether the purchase
    // was stored before it was announced. std::to_string prints six decimals, hence texts such as
    // "1.200000".
    connections.emplace_back(UpgradeCtrl::OnUpgrade.Subscribe([this](::Upgrade& u) {
      journal.push_back("upgrade " + u.Id() + " staff speed " + std::to_string(Prefs::StaffSpeed()));
    }));
    connections.emplace_back(UpgradeCtrl::OnSetUpDone.Subscribe([this] { journal.push_back("setup done"); }));
    connections.emplace_back(UpgradeCtrl::OnUpgradeStatusChanged.Subscribe(
        [this](bool v) { journal.push_back(std::string("can upgrade ") + (v ? "true" : "false")); }));
    connections.emplace_back(UpgradeCtrl::OnRenovarateChanged.Subscribe(
        [this](bool v) { journal.push_back(std::string("can renovate ") + (v ? "true" : "false")); }));
  }
  void StartGame() { ASSERT_TRUE(e.Start()) << e.Error(); }
  // The loaded list: Chef (100), Soda x2 (200), Faster staff (300).
  ::Upgrade& Item(size_t i) { return *e.Upgrades().Upgrade()->Upgrades()[i]; }
  // Every dish to its maximum level, every upgrade bought.
  void FinishRestaurant() {
    // The dishes come before the purchases because raising a dish directly does not make the
    // controller check again, while buying an upgrade does.
    for (const auto& d : e.Menu().ListDish()) {
      d->Unlock();
      while (!d->IsMaxLevel()) d->Upgrade();
    }
    // UpgradeItem neither checks nor takes gold, so this works with the 6 gold of a fresh start. A
    // test that wants the price paid changes the wallet itself.
    for (size_t i = 0; i < 3; ++i) e.Upgrades().UpgradeItem(Item(i));
  }

  EconomyWorld e;
  std::vector<engine::ScopedConnection> connections;
  std::vector<std::string> journal;
};

TEST_F(UpgradeTest, LoadReplaysBoughtUpgradesInListOrderAfterHalfASecondThenSetUpDoneAfterAnother) {
  // An id is the title followed by the position in the list, so "Faster staff" at index 2 becomes
  // "Faster staff2". The flags are set in reverse order so that the journal can show that the
  // replay follows the list, not the saving.
  Prefs::SetUpgrade("Faster staff2", true);
  Prefs::SetUpgrade("Chef0", true);
  StartGame();
  e.Seconds(0.45);
  EXPECT_TRUE(journal.empty());
  // The list pointer stays null until 0.5 s, so Item must not be called before then.
  EXPECT_EQ(e.Upgrades().Upgrade(), nullptr);
  e.Seconds(0.1);  // 0.55 s: replayed, once each, in list order; the speed is not raised again
  // If the replay raised the speed again, the second entry would read 1.700000, because one
  // purchase adds 0.5.
  EXPECT_EQ(journal, (std::vector<std::string>{"upgrade Chef0 staff speed 1.200000",
                                               "upgrade Faster staff2 staff speed 1.200000"}));
  EXPECT_TRUE(Item(0).IsUpgrade());
  EXPECT_FALSE(Item(1).IsUpgrade());
  EXPECT_EQ(Item(1).Id(), "Soda x21");
  // 0.45 + 0.1 + 0.4 = 0.95 s, just short of the second half second.
  e.Seconds(0.4);
  EXPECT_EQ(journal.size(), 2u);
  e.Seconds(0.1);  // 1.05 s
  ASSERT_EQ(journal.size(), 3u);
  EXPECT_EQ(journal[2], "setup done");
  e.Seconds(3.0);
  EXPECT_EQ(journal.size(), 3u);  // the first frame runs it once
}

TEST_F(UpgradeTest, ReplayedProfitUpgradeReachesTheDishAgainAfterARestart) {
  StartGame();
  e.Seconds(1.1);
  e.Upgrades().UpgradeItem(Item(1));  // Soda x2
  EXPECT_FLOAT_EQ(e.Dish(DishType::Soda)->MultiProfit(), 2.0f);
  // The restart keeps the saved flag "Soda x21" but not the dish's multiplier, which has to come
  // back through the replay at 0.5 s.
  e.w.Restart();
  ASSERT_TRUE(e.w.StartScene("Game"));
  e.Seconds(0.45);
  EXPECT_FLOAT_EQ(e.Dish(DishType::Soda)->MultiProfit(), 1.0f);  // not saved: replayed
  e.Seconds(0.1);
  EXPECT_FLOAT_EQ(e.Dish(DishType::Soda)->MultiProfit(), 2.0f);
}

TEST_F(UpgradeTest, PurchaseSavesFlagAndSpeedBeforeAnnouncingIt) {
  StartGame();
  e.Seconds(1.1);
  journal.clear();
  e.Upgrades().UpgradeItem(Item(2));  // STAFF_WALK_FASTER with the saved speed at 1.2
  // 1.2 + 0.5 = 1.7 is already visible inside the handler, so the speed is stored before the event
  // goes out.
  EXPECT_EQ(journal, (std::vector<std::string>{"upgrade Faster staff2 staff speed 1.700000"}));
  EXPECT_TRUE(Prefs::IsUpgrade("Faster staff2"));
  // The flag and the speed must both be written out, not just set; otherwise a game closed right
  // after the purchase could lose one of them.
  EXPECT_FALSE(e.w.store.IsUnsaved(Prefs::UpgradeKey("Faster staff2")));
  EXPECT_FALSE(e.w.store.IsUnsaved(Prefs::SPEED_STAFF));
  EXPECT_FLOAT_EQ(Prefs::StaffSpeed(), 1.7f);
  EXPECT_FLOAT_EQ(Prefs::ChefSpeed(), 1.2f);
  EXPECT_FLOAT_EQ(Prefs::CustomerSpeed(), 1.2f);
}

TEST_F(UpgradeTest, EachWalkFasterKindRaisesItsOwnSpeed) {
  e.dinerUpgrades = R"([{"title": "C", "upgradeEnum": "CUSTOMER_WALK_FATER"},
                         {"title": "K", "upgradeEnum": "CHEF_WALK_FASTER"},
                         {"title": "K", "upgradeEnum": "CHEF_WALK_FASTER"}])";
  StartGame();
  e.Seconds(1.1);
  for (size_t i = 0; i < 3; ++i) e.Upgrades().UpgradeItem(Item(i));
  EXPECT_FLOAT_EQ(Prefs::CustomerSpeed(), 1.7f);
  // Two chef items add 0.5 each: 1.2 + 0.5 + 0.5 = 2.2. The staff speed has no item in this list
  // and keeps its 1.2.
  EXPECT_FLOAT_EQ(Prefs::ChefSpeed(), 2.2f);
  EXPECT_FLOAT_EQ(Prefs::StaffSpeed(), 1.2f);
  EXPECT_TRUE(Prefs::IsUpgrade("K1"));  // same title, told apart by position
  EXPECT_TRUE(Prefs::IsUpgrade("K2"));
}

TEST_F(UpgradeTest, CanUpgradeIsAnnouncedOnlyWhenItChanges) {
  StartGame();
  e.Seconds(1.1);  // 6 gold: nothing affordable, no change from false
  journal.clear();
  e.Gold().GoldValueChange(94);  // 100: the chef
  e.Gold().GoldValueChange(50);  // still affordable: not announced again
  EXPECT_EQ(journal, (std::vector<std::string>{"can upgrade true"}));
  EXPECT_TRUE(e.Upgrades().CanUpgrade());
  e.Upgrades().UpgradeItem(Item(0));
  // The purchase left the wallet at 150, so the test takes the chef's price here.
  e.Gold().GoldValueChange(-100);  // 50 left; Soda x2 costs 200
  EXPECT_EQ(journal.back(), "can upgrade false");
  // The argument is the gold to test with. The chef at 100 no longer counts once bought, so the
  // cheapest open item is Soda x2, and its price of exactly 200 is enough.
  EXPECT_FALSE(e.Upgrades().CheckUpgrade(199));
  EXPECT_TRUE(e.Upgrades().CheckUpgrade(200));
}

TEST_F(UpgradeTest, GoldBeforeTheListIsLoadedLeavesBothFlagsAlone) {
  StartGame();
  // The list is still null here, so there are no prices to compare with and no flag may change. No
  // gold event follows, which means the later "can upgrade true" has to come from the load itself.
  e.Gold().GoldValueChange(1e6);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(e.Upgrades().CanUpgrade());
  e.Seconds(1.1);
  EXPECT_EQ(journal.back(), "can upgrade true");  // checked once the list is in
}

TEST_F(UpgradeTest, RenovationOpensAtTheNextRestaurantsPriceNotOneGoldBelow) {
  StartGame();
  e.Frames(1);
  e.Seconds(1.1);
  FinishRestaurant();
  EXPECT_TRUE(e.Upgrades().CheckAllUpgrade());
  // The Cafe costs 1000 and the limit is inclusive: 999 is refused, 999 + 1 opens the renovation,
  // and one gold less closes it again.
  e.Gold().SetGoldValue(999);
  EXPECT_FALSE(e.Upgrades().CanRenovate());
  EXPECT_FALSE(e.Upgrades().HasGoldRenovate());
  journal.clear();
  e.Gold().GoldValueChange(1);
  EXPECT_TRUE(e.Upgrades().CanRenovate());
  EXPECT_EQ(journal, (std::vector<std::string>{"can renovate true"}));
  e.Gold().GoldValueChange(-1);
  EXPECT_EQ(journal.back(), "can renovate false");
}

TEST_F(UpgradeTest, RenovationNeedsEveryUpgradeAndEveryDishAtItsMaximum) {
  StartGame();
  e.Frames(1);
  e.Seconds(1.1);
  // With gold far above any price, only the upgrades and the dish levels can hold the renovation
  // back.
  e.Gold().SetGoldValue(1e9);
  for (size_t i = 0; i < 3; ++i) e.Upgrades().UpgradeItem(Item(i));
  EXPECT_FALSE(e.Upgrades().CanRenovate());  // dishes not at their maximum
  for (const auto& d : e.Menu().ListDish()) {
    d->Unlock();
    while (!d->IsMaxLevel()) d->Upgrade();
  }
  EXPECT_FALSE(e.Upgrades().CanRenovate());  // nothing told the controller yet
  UpgradeDishButton::OnUpgradeDish.Raise();  // the dish panel's level-up
  EXPECT_TRUE(e.Upgrades().CanRenovate());
}

TEST_F(UpgradeTest, TheLastRestaurantOfACityNeverRenovates) {
  Prefs::SetRestaurant(1);  // the Cafe: no restaurant after it; its upgrade list is empty
  StartGame();
  e.Frames(1);
  e.Seconds(1.1);
  // An empty list counts as fully bought, yet CanUpgrade stays false because it holds nothing to
  // buy.
  EXPECT_TRUE(e.Upgrades().CheckAllUpgrade());
  EXPECT_FALSE(e.Upgrades().CanUpgrade());
  for (const auto& d : e.Menu().ListDish()) {
    d->Unlock();
    while (!d->IsMaxLevel()) d->Upgrade();
  }
  // The huge amount rules out gold as the reason for the refusal: without a next restaurant there
  // is no price to reach.
  e.Gold().SetGoldValue(1e15);
  EXPECT_FALSE(e.Upgrades().CanRenovate());
  EXPECT_FALSE(e.Upgrades().HasGoldRenovate());
}

TEST_F(UpgradeTest, ARestaurantWithoutAnUpgradeListCanStillBeRenovated) {
  StartGame();
  e.w.assets.Find<RestaurantSO>("Diner")->SetUpgrade(nullptr);  // before the list is taken at 0.5 s
  e.Seconds(1.1);
  EXPECT_EQ(e.Upgrades().Upgrade(), nullptr);
  // A missing list counts as complete, like an empty one, so it cannot block the renovation;
  // CheckUpgrade answers false however much gold is passed.
  EXPECT_TRUE(e.Upgrades().CheckAllUpgrade());
  EXPECT_FALSE(e.Upgrades().CheckUpgrade(1e9));
  for (const auto& d : e.Menu().ListDish()) {
    d->Unlock();
    while (!d->IsMaxLevel()) d->Upgrade();
  }
  journal.clear();
  e.Gold().SetGoldValue(1000);  // the Cafe's price
  EXPECT_TRUE(e.Upgrades().CanRenovate());
  EXPECT_FALSE(e.Upgrades().CanUpgrade());
  EXPECT_EQ(journal, (std::vector<std::string>{"can renovate true"}));
}

TEST_F(UpgradeTest, RenovateClearsTheSavedFlagsAndTheNextRestaurantLoadsItsOwnList) {
  StartGame();
  e.Frames(1);
  e.Seconds(1.1);
  e.Upgrades().UpgradeItem(Item(0));
  e.Upgrades().UpgradeItem(Item(1));
  journal.clear();
  GameManager::Instance()->Renovate();
  // The flags are gone as soon as Renovate returns, before the next restaurant is built, so its
  // load has no old purchases to replay.
  EXPECT_FALSE(Prefs::IsUpgrade("Chef0"));
  EXPECT_FALSE(Prefs::IsUpgrade("Soda x21"));
  e.Seconds(1.1);  // the Cafe is built at 1 s and raises OnCreateRestaurantDone
  EXPECT_EQ(RestaurantCtrl::Instance()->RestaurantSO()->Name(), "Cafe");
  // The Cafe's own load needs another second after it is built at 1 s; 2.2 s in total covers both.
  e.Seconds(1.1);
  EXPECT_EQ(e.Upgrades().Upgrade()->Name(), "CafeUpgrades");
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "setup done"), 1);
  EXPECT_EQ(e.Gold().Value(), 10.0);  // the start gold of the vault (slot 10, still locked)
}

TEST_F(UpgradeTest, BuyingTheLastUpgradeAnnouncesRenovationBeforeTheUpgradeItself) {
  StartGame();
  e.Frames(1);
  e.Seconds(1.1);
  for (const auto& d : e.Menu().ListDish()) {
    d->Unlock();
    while (!d->IsMaxLevel()) d->Upgrade();
  }
  // 5000 covers the Cafe's 1000, so the last missing purchase is the only condition left to
  // fulfil.
  e.Gold().SetGoldValue(5000);
  e.Upgrades().UpgradeItem(Item(0));
  e.Upgrades().UpgradeItem(Item(1));
  journal.clear();
  e.Upgrades().UpgradeItem(Item(2));
  // The renovation flag is updated before OnUpgrade is raised, so a handler of that event already
  // sees CanRenovate true. The purchase does not announce the other flag, although nothing is left
  // to buy.
  EXPECT_EQ(journal, (std::vector<std::string>{"can renovate true", "upgrade Faster staff2 staff speed 1.700000"}));
}

}  // namespace
