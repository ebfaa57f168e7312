// The profit boost: the factor, stacking ads, the countdown on game time, frozen out of focus, and
// carried over a restart only after the loading tap.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Text.h"
#include "game/data/Prefs.h"
#include "game/presentation/TapToPlayButton.h"
#include "tests/game/economy/EconomyWorld.h"

namespace {

// The game-time delta of one test frame, as the countdown takes it off.
const float kFrame = static_cast<float>(1.0 / 60.0);

class BoostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    connection = BoostCtrl::OnBoostChanged.Subscribe([this] { ++changed; });
  }
  void StartGame() {
    ASSERT_TRUE(e.Start()) << e.Error();
    e.Frames(1);
  }
  void Tap() { TapToPlayButton::OnLoadingDone.Raise(); }

  EconomyWorld e;
  engine::ScopedConnection connection;
  int changed = 0;
};

TEST_F(BoostTest, FactorIsTwoWithoutATimedBoostAndFourTimesTheVaultFactorWithOne) {
  e.vaultValues[1] = {1.5f, 2};
  StartGame();
  EXPECT_EQ(e.Boost().GetBoost(), 2.0f);
  e.Boost().StartBoost();
  EXPECT_EQ(e.Boost().GetBoost(), 6.0f);  // 2 × 1.5 × 2
  EXPECT_EQ(e.Dish(DishType::Soda)->GetPrice(), 60.0);
}

TEST_F(BoostTest, OneAdLastsThreeHundredSecondsTimesTheVaultFactorAndAdsStack) {
  StartGame();
  Tap();
  e.Boost().StartBoost();
  EXPECT_FLOAT_EQ(e.Boost().CurrentTimeBoost(), 300.0f - kFrame);  // the first step runs at once
  e.Seconds(100.0);
  EXPECT_NEAR(e.Boost().CurrentTimeBoost(), 200.0f, 0.05f);
  e.Boost().StartBoost();
  EXPECT_NEAR(e.Boost().CurrentTimeBoost(), 500.0f, 0.05f);
  EXPECT_EQ(e.Boost().Boost(), 2.0f);
}

TEST_F(BoostTest, DurationFactorOfTheVaultLengthensEachAd) {
  e.vaultValues[5] = {1.5f, 2};
  StartGame();
  e.Boost().StartBoost();
  EXPECT_FLOAT_EQ(e.Boost().CurrentTimeBoost(), 450.0f - kFrame);
}

TEST_F(BoostTest, EachStepTakesOffTheFrameThenWaitsAndTheBoostEndsTheFrameAfterTheTimeIsGone) {
  StartGame();
  e.Boost().StartBoost();
  e.Boost().SetCurrentTimeBoost(1.5f * kFrame);
  changed = 0;
  e.Frames(1);
  EXPECT_FLOAT_EQ(e.Boost().CurrentTimeBoost(), 0.5f * kFrame);
  e.Frames(1);
  EXPECT_LT(e.Boost().CurrentTimeBoost(), 0.0f);  // just below 0 on the last step: still boosted
  EXPECT_EQ(e.Boost().GetBoost(), 4.0f);
  EXPECT_EQ(changed, 0);
  e.Frames(1);
  EXPECT_EQ(e.Boost().CurrentTimeBoost(), 0.0f);
  EXPECT_EQ(e.Boost().GetBoost(), 2.0f);
  EXPECT_EQ(changed, 1);
}

TEST_F(BoostTest, WhenTheTimeRunsOutTheFactorFallsBackOnceAndTheEventIsRaisedOnce) {
  StartGame();
  e.Boost().StartBoost();
  changed = 0;
  e.Seconds(299.9);
  EXPECT_EQ(e.Boost().GetBoost(), 4.0f);
  EXPECT_EQ(changed, 0);
  e.Seconds(0.2);
  EXPECT_EQ(e.Boost().GetBoost(), 2.0f);
  EXPECT_EQ(e.Boost().CurrentTimeBoost(), 0.0f);
  EXPECT_EQ(changed, 1);
  e.Seconds(5.0);
  EXPECT_EQ(changed, 1);
}

TEST_F(BoostTest, EveryReevaluationShowsTheCaptionLogsAndAnnounces) {
  StartGame();
  engine::LogCapture log;
  e.Boost().StartBoost();
  EXPECT_EQ(changed, 1);
  EXPECT_TRUE(log.Contains("mivok - OnBoostChanged"));
}

TEST_F(BoostTest, LeavingTheGameFreezesTheTimeLeft) {
  StartGame();
  Tap();
  e.Boost().StartBoost();
  e.Seconds(180.0);
  const float left = e.Boost().CurrentTimeBoost();
  EXPECT_NEAR(left, 120.0f, 0.1f);  // float steps of one frame each
  engine::Application::SetFocus(false);
  EXPECT_EQ(Prefs::CurrentTimeBoost(), left);
  // The desktop keeps stepping frames while in the background: nothing is used up, nothing ends.
  e.Seconds(600.0);
  EXPECT_EQ(e.Boost().CurrentTimeBoost(), left);
  EXPECT_EQ(e.Boost().GetBoost(), 4.0f);
  engine::Application::SetFocus(true);
  EXPECT_FLOAT_EQ(e.Boost().CurrentTimeBoost(), left - kFrame);  // reloaded; the first step runs at once
  EXPECT_EQ(e.Boost().GetBoost(), 4.0f);
  e.Seconds(left - 0.5);
  EXPECT_EQ(e.Boost().GetBoost(), 4.0f);
  e.Seconds(0.6);
  EXPECT_EQ(e.Boost().GetBoost(), 2.0f);
}

TEST_F(BoostTest, FocusChangesBeforeTheLoadingTapAreIgnored) {
  Prefs::SetCurrentTimeBoost(50.0f);
  StartGame();
  engine::Application::SetFocus(false);
  EXPECT_EQ(Prefs::CurrentTimeBoost(), 50.0f);  // not overwritten
  engine::Application::SetFocus(true);
  EXPECT_EQ(e.Boost().CurrentTimeBoost(), 0.0f);  // not reloaded either
  EXPECT_EQ(e.Boost().GetBoost(), 2.0f);
}

TEST_F(BoostTest, ASavedBoostResumesAfterARestartOnlyOnceThePlayerTaps) {
  StartGame();
  Tap();
  e.Boost().StartBoost();
  e.Seconds(180.0);
  e.w.Restart();  // the host reports the focus loss first, which saves the time left
  ASSERT_TRUE(e.w.StartScene("Game"));
  e.Seconds(10.0);
  EXPECT_EQ(BoostCtrl::Instance()->GetBoost(), 2.0f);
  EXPECT_EQ(BoostCtrl::Instance()->CurrentTimeBoost(), 0.0f);
  Tap();
  EXPECT_TRUE(BoostCtrl::Instance()->IsLoadingDone());
  EXPECT_NEAR(BoostCtrl::Instance()->CurrentTimeBoost(), 120.0f, 0.1f);
  EXPECT_EQ(BoostCtrl::Instance()->GetBoost(), 4.0f);
  e.Seconds(121.0);
  EXPECT_EQ(BoostCtrl::Instance()->GetBoost(), 2.0f);
}

TEST_F(BoostTest, ASavedTimeOfZeroOrLessLeavesNoTimedBoost) {
  Prefs::SetCurrentTimeBoost(-3.0f);
  StartGame();
  Tap();
  EXPECT_EQ(e.Boost().Boost(), 1.0f);
  EXPECT_EQ(e.Boost().GetBoost(), 2.0f);
  EXPECT_EQ(changed, 1);  // re-evaluated all the same
}

TEST_F(BoostTest, CaptionIsTheTextOfTheBoostDetailsButtonAndIsAlwaysShown) {
  ASSERT_TRUE(e.w.Load("scene", "Overlay", R"({"objects": [
      {"name": "BoostButton", "active": false, "components": [{"class": "DetailBoostButton"}],
       "children": [{"name": "Caption", "active": false, "components": [{"class": "Text"}]}]}]})"));
  StartGame();
  // The overlay is built after the boost controller, as a popup made on first use would be.
  e.w.Scene().InstantiateRoots(e.w.assets.Find<engine::Template>("Overlay")->Roots());
  engine::SceneObject* caption = e.w.Scene().Find("Caption", true);
  ASSERT_NE(caption, nullptr);
  EXPECT_FALSE(caption->ActiveSelf());
  e.Boost().StartBoost();
  EXPECT_TRUE(caption->ActiveSelf());
  caption->SetActive(false);
  e.Seconds(301.0);  // the end of the boost shows it too: the permanent doubling is always in force
  EXPECT_TRUE(caption->ActiveSelf());
}

}  // namespace
