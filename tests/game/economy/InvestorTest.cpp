// Investors: none in the first restaurant; from the second on one arrives 120 s after each scheduling
// and leaves after 20 s; gold or gems by the vault's chance; postponed while the menu earns nothing;
// renovation recalls and stops everything; a second scheduling never brings a second investor.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/GameManager.h"
#include "tests/game/e2e/RewardsWorld.h"

namespace {

// Drives the investor spawner through simulated time and checks when an investor is out, what it
// offers and what starts or stops the next wait. Begin starts the chosen restaurant and runs the
// frame that schedules the first wait; after that each test advances the clock to just before and
// just after an expected moment. The times add up within a test, so changing one step shifts the
// later ones.
class InvestorTest : public ::testing::Test {
 protected:
  void Begin(int restaurant = 1) {
    r.restaurant = restaurant;
    ASSERT_TRUE(r.Start()) << r.Error();
    r.Frames(1);  // the spawner's first frame schedules
  }
  // Searches the scene instead of asking the spawner for its current investor, so a surplus second
  // one would be counted too.
  std::vector<InvestorCtrl*> Out() const {
    std::vector<InvestorCtrl*> all;
    r.w.scene->FindObjectsOfType<InvestorCtrl>(all);  // active ones only
    return all;
  }
  RewardsWorld r;
};

TEST_F(InvestorTest, NoneInTheFirstRestaurantOfTheFirstCity) {
  Begin(0);
  r.Seconds(400);
  EXPECT_TRUE(Out().empty());
  EXPECT_FALSE(r.Investors().IsWaitingToSpawn());
}

TEST_F(InvestorTest, ArrivesAfter120SecondsStays20AndComesAgain120Later) {
  Begin(1);
  r.Seconds(119.9);
  EXPECT_TRUE(Out().empty());
  r.Seconds(0.2);
  ASSERT_EQ(Out().size(), 1u);
  engine::SceneObject* investor = Out()[0]->Object();
  EXPECT_EQ(r.Investors().CurrentInvestor(), investor);
  const engine::Vec3 at = investor->Position();
  EXPECT_TRUE((at.x == -2 || at.x == 2) && at.y == 1) << "at one of the restaurant's investor places";
  // About 120.1 s have passed, so 19.8 more end at 139.9, just short of the departure at 140, and
  // the next 0.3 go past it. The second wait then runs from 140 to 260.
  r.Seconds(19.8);
  EXPECT_EQ(Out().size(), 1u);
  r.Seconds(0.3);
  EXPECT_TRUE(Out().empty()) << "gone after 20 s";
  r.Seconds(119.6);
  EXPECT_TRUE(Out().empty());
  r.Seconds(0.5);
  EXPECT_EQ(Out().size(), 1u) << "the next one 120 s after the departure";
}

TEST_F(InvestorTest, TheOfferFollowsTheVaultChance) {
  struct Case {
    float chance;
    InvestorType expected;
  };
  for (const Case c : {Case{0, InvestorType::GOLD}, Case{100, InvestorType::GEM}}) {
    RewardsWorld world;
    world.restaurant = 1;
    world.vault[2] = c.chance;
    ASSERT_TRUE(world.Start()) << world.Error();
    for (int i = 0; i < 5; ++i) {
      // Works on every pass because the despawn below starts a new 120 s wait, and the investor is
      // met about 1 s into its 20 s stay.
      world.Seconds(121);
      InvestorSpawner& pool = world.Investors();
      ASSERT_NE(pool.CurrentInvestor(), nullptr);
      const InvestorCtrl* ctrl = pool.CurrentInvestor()->GetComponent<InvestorCtrl>();
      EXPECT_EQ(ctrl->InvestorType(), c.expected) << "chance " << c.chance;
      EXPECT_EQ(ctrl->Gold()->ActiveInScene(), c.expected == InvestorType::GOLD);
      EXPECT_EQ(ctrl->Gem()->ActiveInScene(), c.expected == InvestorType::GEM);
      pool.Despawn(pool.CurrentInvestor());  // a tap
      EXPECT_FALSE(ctrl->Gold()->ActiveInScene() || ctrl->Gem()->ActiveInScene()) << "hidden on leaving";
    }
  }
}

TEST_F(InvestorTest, ATapSendsTheInvestorAwayAndStartsTheNextWait) {
  Begin(1);
  r.Seconds(121);
  ASSERT_EQ(Out().size(), 1u);
  r.Seconds(10);
  r.Investors().Despawn(Out()[0]->Object());
  EXPECT_TRUE(Out().empty());
  // The tap came at 131 s, so the next arrival is due at 251. Had the old departure at 140
  // restarted the wait, nobody would be out at the final check at 251.5.
  r.Seconds(119.5);
  EXPECT_TRUE(Out().empty()) << "the departure timer of the tapped one does not matter";
  r.Seconds(1);
  EXPECT_EQ(Out().size(), 1u);
}

TEST_F(InvestorTest, AMenuEarningNothingPostponesBy120Seconds) {
  r.dishUnlocked = false;
  Begin(1);
  r.Seconds(121);
  EXPECT_TRUE(Out().empty());
  EXPECT_TRUE(r.Investors().IsWaitingToSpawn());
  // The arrival due at 120 s was put off to 240. Unlocking the dish at 121 gives the menu a profit
  // in time for that second try.
  RestaurantCtrl::Instance()->MenuCtrl()->ListDish()[0]->SetLevel(0);
  r.Seconds(119);
  EXPECT_EQ(Out().size(), 1u);
}

TEST_F(InvestorTest, RenovationRecallsAndStopsThenTheNewRestaurantSchedules) {
  Begin(1);
  r.Seconds(121);
  ASSERT_EQ(Out().size(), 1u);
  r.Investors().DeSpawnAll();
  EXPECT_TRUE(Out().empty());
  EXPECT_FALSE(r.Investors().IsWaitingToSpawn());
  r.Seconds(300);
  EXPECT_TRUE(Out().empty());
  GameManager::OnCreateRestaurantDone.Raise();
  r.Seconds(120.2);
  EXPECT_EQ(Out().size(), 1u);
}

TEST_F(InvestorTest, ASecondSchedulingNeverBringsASecondInvestor) {
  Begin(1);
  r.Seconds(60);
  GameManager::OnCreateRestaurantDone.Raise();  // while the first wait runs
  // The clock reads 121 s, past the end of the first wait at 120. The wait restarted at 60 ends at
  // 180, so the investor is out at 181 and gone by 211.
  r.Seconds(61);
  EXPECT_TRUE(Out().empty()) << "the new wait replaced the old one";
  r.Seconds(60);
  ASSERT_EQ(Out().size(), 1u);
  r.Seconds(30);
  EXPECT_TRUE(Out().empty()) << "and it still leaves";
}

}  // namespace
