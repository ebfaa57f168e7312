// Gold and gems: rounding on the way in, saved before the event, the event with the new total, and the
// fly-in rewards credited when they land.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Event.h"
#include "engine/store/KeyValueStore.h"
#include "game/data/Prefs.h"
#include "tests/game/economy/EconomyWorld.h"

namespace {

// Checks that the gold and gem controllers keep three things in step: the value in memory, the
// saved amount and the total sent with the change event. Every test begins in a started game with
// a fresh wallet, so expected totals build on 6 gold and 0 gems. Changes go in directly or through
// a fly-in effect, which needs game time to pass before it credits anything.
class WalletTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(e.Start()) << e.Error(); }

  EconomyWorld e;
};

TEST_F(WalletTest, FreshInstallHoldsSixGoldAndNoGems) {
  EXPECT_EQ(e.Gold().Value(), 6.0);
  EXPECT_EQ(e.Gem().Value(), 0.0);
}

TEST_F(WalletTest, GoldChangesAreRoundedHalfToEvenOnTheWayIn) {
  struct Case {
    double change, added;
  };
  // Ties go to the even neighbour: 2.5 adds 2 but 3.5 adds 4, and -2.5 takes 2. The wallet is not
  // reset between cases, so each one measures the difference from its own starting value.
  const Case cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.5, 0}, {1.5, 2}, {7.49, 7}, {-0.4, 0}, {100, 100}};
  for (const Case& c : cases) {
    const double before = e.Gold().Value();
    e.Gold().GoldValueChange(c.change);
    EXPECT_EQ(e.Gold().Value() - before, c.added) << c.change;
    EXPECT_EQ(Prefs::Gold(), e.Gold().Value()) << c.change;
  }
}

TEST_F(WalletTest, GemChangesAreNotRounded) {
  e.Gem().GemValueChange(0.5);
  EXPECT_EQ(e.Gem().Value(), 0.5);
  e.Gem().GemValueChange(0.25);
  EXPECT_EQ(e.Gem().Value(), 0.75);
  EXPECT_EQ(Prefs::Gem(), 0.75);
}

TEST_F(WalletTest, EveryChangeIsSavedBeforeItsEventWhichCarriesTheNewTotal) {
  std::vector<double> totals;
  std::vector<double> savedAtEvent;
  std::vector<bool> unsavedAtEvent;
  // The handlers read the store while the event is being raised. Checked after the call, a save
  // made too late would look the same.
  engine::ScopedConnection gold = GoldCtrl::OnGoldChanged.Subscribe([&](double total) {
    totals.push_back(total);
    savedAtEvent.push_back(Prefs::Gold());
    unsavedAtEvent.push_back(e.w.store.IsUnsaved(Prefs::GOLD));
  });
  engine::ScopedConnection gem = GemCtrl::OnGemChanged.Subscribe([&](double total) {
    totals.push_back(total);
    savedAtEvent.push_back(Prefs::Gem());
    unsavedAtEvent.push_back(e.w.store.IsUnsaved(Prefs::GEM));
  });
  e.Gold().GoldValueChange(10);
  e.Gold().GoldValueChange(-4);
  e.Gem().GemValueChange(3);
  e.Gold().SetGoldValue(1000);
  e.Gem().SetGemValue(2.5);
  // Gold goes 6 + 10 = 16, then 16 - 4 = 12; gems go 0 + 3 = 3. The two set calls report the value
  // they were given.
  EXPECT_EQ(totals, (std::vector<double>{16, 12, 3, 1000, 2.5}));
  EXPECT_EQ(savedAtEvent, totals);
  EXPECT_EQ(unsavedAtEvent, std::vector<bool>(5, false));
}

TEST_F(WalletTest, SetGoldValueReplacesWithoutRoundingAndStoresItsText) {
  e.Gold().SetGoldValue(1000);
  EXPECT_EQ(e.w.store.GetString(Prefs::GOLD, ""), "1000");
  e.Gold().SetGoldValue(12.5);
  EXPECT_EQ(e.Gold().Value(), 12.5);
}

TEST_F(WalletTest, SpendingMoreThanHeldGoesNegative) {
  // There is no clamp at zero and no refusal: 6 - 20 gives -14, so a caller that must not
  // overspend has to compare with Value() first.
  e.Gold().GoldValueChange(-20);
  EXPECT_EQ(e.Gold().Value(), -14.0);
  // Saved as it is (a reader refuses a negative amount, see PrefsValueCheckTest).
  EXPECT_EQ(engine::KeyValueStore::Current().GetString(Prefs::GOLD, ""), "-14");
}

TEST_F(WalletTest, SavedAmountsAreReadBackOnTheNextLaunch) {
  e.Gold().GoldValueChange(1234);
  e.Gem().GemValueChange(7.5);
  e.w.Restart();
  ASSERT_TRUE(e.w.StartScene("Game"));
  // 6 + 1234 = 1240, read through Instance() again after the restart.
  EXPECT_EQ(GoldCtrl::Instance()->Value(), 1240.0);
  EXPECT_EQ(GemCtrl::Instance()->Value(), 7.5);
}

TEST_F(WalletTest, FlyInRewardsAreCreditedWhenTheyLandWithTheTotalAtThatMoment) {
  std::vector<double> totals;
  engine::ScopedConnection gold = GoldCtrl::OnGoldChanged.Subscribe([&](double total) { totals.push_back(total); });
  // The reward is rounded like any other gold change: 100.5 is a tie and becomes 100.
  e.Gold().CollectGoldAnim({1, 2, 0}, 100.5);
  e.Gem().CollectGemAnim({1, 2, 0}, 1);
  EXPECT_EQ(e.Gold().Value(), 6.0);  // nothing until the effect completes
  EXPECT_EQ(e.Gem().Value(), 0.0);
  e.Gold().GoldValueChange(4);  // a change meanwhile is in the total the reward lands on
  e.Seconds(3.0);
  EXPECT_EQ(e.Gold().Value(), 110.0);
  EXPECT_EQ(e.Gem().Value(), 1.0);
  // Only two gold events: 6 + 4 = 10 during the flight, then 10 + 100 = 110 at the landing. The
  // launch raises none.
  EXPECT_EQ(totals, (std::vector<double>{10, 110}));
  EXPECT_EQ(Prefs::Gold(), 110.0);
}

}  // namespace
