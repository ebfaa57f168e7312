// The boost popup: the permanent doubling always listed, the ad boost line only while it runs, a live
// countdown, the total multiplier, and the boost button (one ad per double tap, boosts stacking).
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "game/data/TimeUtils.h"
#include "game/ui/BoostButton.h"
#include "game/ui/TotalBoostPopup.h"
#include "tests/game/e2e/RewardsWorld.h"

namespace {

class BoostPopupTest : public ::testing::Test {
 protected:
  void Begin() {
    ASSERT_TRUE(r.Start()) << r.Error();
    r.Seconds(1.2);
    PopupManager::Instance()->ShowPopup(PopupName::TOTAL_BOOST);
    r.Frames(1);
  }
  RewardsWorld r;
};

TEST_F(BoostPopupTest, WithoutAnAdBoostOnlyThePermanentDoublingShows) {
  Begin();
  EXPECT_TRUE(r.Shown("X2Forever"));
  EXPECT_FALSE(r.Shown("AdBoosts"));
  EXPECT_EQ(r.TextOf("TotalText"), "x2");
}

TEST_F(BoostPopupTest, TheBoostButtonStartsAndStacksBoostsThatCountDownLive) {
  r.vault[1] = 1.5f;  // boost factor: the ad boost is x3
  Begin();
  r.WaitForAd();
  ASSERT_TRUE(r.Tap("BoostButton"));
  r.Find("BoostButton")->GetComponent<engine::Button>()->Click();
  EXPECT_EQ(r.network.ShowRequests(engine::AdFormat::Rewarded), 1) << "one ad per double tap";
  r.WatchAd();
  EXPECT_TRUE(r.Shown("AdBoosts"));
  EXPECT_EQ(r.TextOf("MultiText"), "x3");
  EXPECT_EQ(r.TextOf("TotalText"), "x6");
  const float left = BoostCtrl::Instance()->CurrentTimeBoost();
  EXPECT_NEAR(left, 298, 1.5);
  EXPECT_EQ(r.TextOf("TimeText"), TimeUtils::ConvertTime(static_cast<int>(left)));
  r.Seconds(10);
  EXPECT_EQ(r.TextOf("TimeText"), TimeUtils::ConvertTime(static_cast<int>(BoostCtrl::Instance()->CurrentTimeBoost())));

  // A second boost adds another 300 s.
  r.WaitForAd();
  ASSERT_TRUE(r.Tap("BoostButton"));
  r.WatchAd();
  EXPECT_NEAR(BoostCtrl::Instance()->CurrentTimeBoost(), 300 + left - 14, 3);
  EXPECT_EQ(r.TextOf("TimeText").substr(0, 2), "09");

  r.Seconds(600);
  EXPECT_FALSE(r.Shown("AdBoosts")) << "the line goes when the boost runs out";
  EXPECT_EQ(r.TextOf("TotalText"), "x2");
}

TEST_F(BoostPopupTest, TheExitButtonHidesThePopup) {
  Begin();
  ASSERT_TRUE(r.Tap("CloseButton"));
  r.Seconds(0.5);
  EXPECT_FALSE(r.Shown("TotalBoostPopup"));
}

TEST_F(BoostPopupTest, AFailedShowFreesTheButtonAndGrantsNothing) {
  r.network.Settings().failDisplay = true;
  Begin();
  r.WaitForAd();
  ASSERT_TRUE(r.Tap("BoostButton"));
  r.Frames(2);
  EXPECT_FALSE(r.Find("BoostButton")->GetComponent<BoostButton>()->IsClick());
  EXPECT_EQ(BoostCtrl::Instance()->CurrentTimeBoost(), 0.0f);
  EXPECT_EQ(r.Toasts(AdsControl::kNotReadyToast), 1);
}

}  // namespace
