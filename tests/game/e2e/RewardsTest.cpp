// The rewards end to end, pressed as a finger does on a headless game with the real popup templates
// and the local ad network: offline gold after an hour away, doubled; two stacked boosts; a gold pack;
// the daily free gems and their return the next UTC day.
#include <gtest/gtest.h>

#include "engine/ads/TestAdOverlay.h"
#include "engine/core/Application.h"
#include "game/data/Prefs.h"
#include "game/economy/BoostCtrl.h"
#include "game/presentation/TapToPlayButton.h"
#include "tests/game/e2e/RewardsWorld.h"

namespace {

class RewardsTest : public ::testing::Test {
 protected:
  RewardsWorld r;
};

TEST_F(RewardsTest, AnHourAwayThenTheDoubledOfflineGold) {
  ASSERT_TRUE(r.Start()) << r.Error();
  r.Seconds(5);
  EXPECT_FALSE(r.Shown("OfflinePopup")) << "a first start offers nothing";
  const double profit = r.Profit();
  ASSERT_DOUBLE_EQ(profit, 100);

  r.CloseFor(3600);  // the clock moves an hour while the game is closed
  r.Seconds(1.2);    // the upgrade list loads: the offer appears
  ASSERT_TRUE(r.Shown("OfflinePopup"));
  // 60 of 240 minutes: a quarter of 18 minutes' gold.
  EXPECT_EQ(r.TextOf("GoldClaimText"), "450");
  EXPECT_EQ(r.TextOf("TimeText"), "1h/4h");
  const double gold = r.Gold();

  r.WaitForAd();
  ASSERT_TRUE(r.Tap("ClaimX2Button"));
  r.WatchAd();
  EXPECT_DOUBLE_EQ(r.Gold(), gold + 900);
  EXPECT_FALSE(r.Shown("OfflinePopup"));
  EXPECT_EQ(Prefs::TimeOffline(), 0.0);
  EXPECT_EQ(r.outbox.Lines().size(), 4u) << "two launches, one impression, one revenue record";
}

TEST_F(RewardsTest, StartAndStackTwoBoosts) {
  ASSERT_TRUE(r.Start()) << r.Error();
  r.Seconds(1.2);
  const double before = r.Profit();
  ASSERT_TRUE(r.Tap("DetailBoostButton"));
  ASSERT_TRUE(r.Shown("TotalBoostPopup"));
  EXPECT_FALSE(r.Shown("AdBoosts"));

  r.WaitForAd();
  ASSERT_TRUE(r.Tap("BoostButton"));
  r.WatchAd();
  EXPECT_TRUE(r.Shown("AdBoosts"));
  EXPECT_DOUBLE_EQ(r.Profit(), 2 * before) << "the ad boost doubles the menu's gold";
  const float first = BoostCtrl::Instance()->CurrentTimeBoost();

  r.WaitForAd();
  ASSERT_TRUE(r.Tap("BoostButton"));
  r.WatchAd();
  const float second = BoostCtrl::Instance()->CurrentTimeBoost();
  EXPECT_GT(second, first + 290) << "the second adds its 300 s to what was left";
  EXPECT_DOUBLE_EQ(r.Profit(), 2 * before) << "stacking adds time, not factor";
  EXPECT_EQ(r.TextOf("TotalText"), "x4");

  ASSERT_TRUE(r.Tap("CloseButton"));
  r.Seconds(0.5);
  EXPECT_FALSE(r.Shown("TotalBoostPopup"));
  r.Seconds(second + 1);
  EXPECT_DOUBLE_EQ(r.Profit(), before) << "and it runs out";
}

// The desktop shows a rewarded ad as the full-screen test ad, which takes the game's focus until the
// player closes it, as a phone's ad does. The reward that arrives meanwhile is kept when the focus
// comes back, on no boost and over a running one, and the game stands still under the ad.
TEST_F(RewardsTest, ABoostWatchedOnTheDesktopAdScreenIsKeptAlsoOverARunningBoost) {
  ASSERT_TRUE(r.Start()) << r.Error();
  engine::TestAdOverlay overlay(r.w.Scene());
  TapToPlayButton::OnLoadingDone.Raise();  // the player is past the loading screen
  r.Seconds(1.2);
  ASSERT_TRUE(r.Tap("DetailBoostButton"));
  for (const float before : {0.0f, 200.0f}) {
    r.WaitForAd();
    ASSERT_NEAR(BoostCtrl::Instance()->CurrentTimeBoost(), before, 0.1f);
    ASSERT_TRUE(r.Tap("BoostButton"));
    ASSERT_TRUE(overlay.Root() && overlay.Root()->ActiveInScene()) << "the ad screen is up";
    EXPECT_FALSE(engine::Application::HasFocus());
    const double gameTime = r.w.Scene().Time();
    r.Frames(210);  // 3.5 s, more than the ad's length (on real time: the game's own stands still)
    EXPECT_EQ(r.w.Scene().Time(), gameTime) << "the restaurant ran on under the ad";
    ASSERT_TRUE(r.Tap(overlay.Root()->FindChild("Close")));
    r.Frames(2);
    EXPECT_TRUE(engine::Application::HasFocus());
    EXPECT_FALSE(overlay.Root()->ActiveInScene());
    EXPECT_NEAR(BoostCtrl::Instance()->CurrentTimeBoost(), before + 300.0f, 0.1f);
    EXPECT_EQ(BoostCtrl::Instance()->Boost(), 2.0f);
    r.Seconds(100.0);
  }
}

TEST_F(RewardsTest, BuyAGoldPack) {
  ASSERT_TRUE(r.Start()) << r.Error();
  GemCtrl::Instance()->SetGemValue(50);
  r.Seconds(1.2);
  ASSERT_TRUE(r.Tap("OpenShopButton"));
  r.Seconds(0.3);  // the show animation
  ASSERT_TRUE(r.Shown("ShopPopup"));
  EXPECT_EQ(r.TextOf("X2GoldText"), "200");
  const double gold = r.Gold();
  engine::SceneObject* x2 = r.Find("X2Gold")->FindChild("BuyButton");
  ASSERT_TRUE(r.Tap(x2));
  EXPECT_DOUBLE_EQ(r.Gold(), gold + 200);
  EXPECT_DOUBLE_EQ(r.Gem(), 5);
  EXPECT_DOUBLE_EQ(Prefs::Gem(), 5) << "saved";
  ASSERT_TRUE(r.Tap("CloseButton"));
  r.Seconds(0.5);
  EXPECT_FALSE(r.Shown("ShopPopup"));
}

TEST_F(RewardsTest, TakeTheFreeGemsAndSeeThemOfferedAgainTheNextUtcDay) {
  ASSERT_TRUE(r.Start()) << r.Error();
  r.Seconds(1.2);
  ASSERT_TRUE(r.Tap("OpenShopButton"));
  r.Seconds(0.3);  // the show animation
  ASSERT_TRUE(r.Shown("FreeGemButton"));
  r.WaitForAd();
  ASSERT_TRUE(r.Tap("FreeGemButton"));
  r.WatchAd();
  EXPECT_DOUBLE_EQ(r.Gem(), 5);
  EXPECT_FALSE(r.Shown("FreeGemButton"));
  ASSERT_TRUE(r.Tap("CloseButton"));
  r.Seconds(0.5);

  // Later the same day: not offered. The next UTC day (a restart in between): offered again.
  engine::Clock::Advance(6 * 3600);
  ASSERT_TRUE(r.Tap("OpenShopButton"));
  r.Seconds(0.3);  // the show animation
  EXPECT_FALSE(r.Shown("FreeGemButton"));
  ASSERT_TRUE(r.Tap("CloseButton"));
  r.Seconds(0.5);
  r.CloseFor(6 * 3600);
  r.Seconds(1.2);
  ASSERT_TRUE(r.Shown("OfflinePopup")) << "six hours away: the offline gold comes first";
  ASSERT_TRUE(r.Tap("ClaimButton"));
  r.Seconds(0.5);
  ASSERT_TRUE(r.Tap("OpenShopButton"));
  r.Seconds(0.3);  // the show animation
  EXPECT_TRUE(r.Shown("FreeGemButton"));
}

}  // namespace
