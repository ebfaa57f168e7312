// The profit boost: the factor, stacking ads, the countdown on game time, charged for time away as
// the offline earnings pay it, kept when an ad's reward arrives out of focus, and carried over a
// restart only after the loading tap.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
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

// Time away is paid once: the offline earnings pay the whole minutes of an absence of 5 minutes or
// more, up to their cap (4 hours here), and the boost is charged exactly those minutes, whether the
// game waited in the background or was closed and started again.
struct AwayCase {
  const char* name;
  bool closed;     // the game was closed and started again (else it waited in the background)
  float left;      // seconds of boost left when the player went
  double away;     // seconds the player was away
  float expected;  // seconds left on return (0: the boost is over)
};

void PrintTo(const AwayCase& c, std::ostream* os) { *os << c.name; }

class BoostAwayTest : public BoostTest, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(BoostAwayTest, TheBoostIsChargedTheMinutesTheOfflineEarningsPay) {
  const AwayCase& c = GetParam();
  StartGame();
  Tap();
  e.Boost().StartBoost();
  e.Boost().SetCurrentTimeBoost(c.left);
  changed = 0;
  if (c.closed) {
    e.w.Restart();  // the host reports the focus loss first, which saves the time left
    engine::Clock::Advance(c.away);
    ASSERT_TRUE(e.w.StartScene("Game"));
    e.Seconds(4.0);  // the loading screen; the clock stands still, as in every test
    Tap();
  } else {
    engine::Application::SetFocus(false);
    EXPECT_EQ(Prefs::CurrentTimeBoost(), c.left);
    engine::Clock::Advance(c.away);  // the host steps no frame meanwhile
    engine::Application::SetFocus(true);
  }
  BoostCtrl& boost = *BoostCtrl::Instance();
  if (c.expected > 0.0f) {
    EXPECT_NEAR(boost.CurrentTimeBoost(), c.expected, 0.02f);
    EXPECT_EQ(boost.GetBoost(), 4.0f);
    e.Seconds(c.expected - 0.5);
    EXPECT_EQ(boost.GetBoost(), 4.0f) << "it runs on from what was left";
    e.Seconds(0.6 + c.expected * 0.001);  // a frame's float steps add up over long boosts
  } else {
    EXPECT_EQ(boost.CurrentTimeBoost(), 0.0f);
    EXPECT_EQ(changed, 1) << "the end of the boost is announced once, on return";
  }
  EXPECT_EQ(boost.GetBoost(), 2.0f);
  EXPECT_EQ(Prefs::TimeBoostAway(), 0.0) << "the absence is charged once";
}

INSTANTIATE_TEST_SUITE_P(
    Absences, BoostAwayTest,
    ::testing::Values(AwayCase{"four minutes in the background: nothing paid, nothing used", false, 120, 240, 120},
                      AwayCase{"ten minutes in the background with two left: over", false, 120, 600, 0},
                      AwayCase{"ten and a half minutes in the background: ten used", false, 1000, 630, 400},
                      AwayCase{"ten hours in the background: the four-hour cap used", false, 14700, 36000, 300},
                      AwayCase{"closed four minutes", true, 120, 240, 120},
                      AwayCase{"closed an hour with two minutes left", true, 120, 3600, 0},
                      AwayCase{"closed ten minutes with a long boost", true, 1000, 600, 400}),
    [](const ::testing::TestParamInfo<AwayCase>& info) {
      std::string name;
      for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return name;
    });

TEST_F(BoostTest, AnAdRewardThatArrivesOutOfFocusIsKeptOnReturnAndSavedAtOnce) {
  StartGame();
  Tap();
  e.Boost().StartBoost();
  e.Seconds(100.0);
  // A phone's full-screen ad takes the focus; its reward arrives before the game has it back.
  engine::Application::SetFocus(false);
  e.Boost().StartBoost();
  EXPECT_NEAR(Prefs::CurrentTimeBoost(), 500.0f, 0.05f) << "a game closed now keeps the reward";
  engine::Clock::Advance(30);
  engine::Application::SetFocus(true);
  EXPECT_NEAR(e.Boost().CurrentTimeBoost(), 500.0f, 0.05f);
  EXPECT_EQ(e.Boost().GetBoost(), 4.0f);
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
