// The offline popup and its two claim buttons, pressed as a finger does: the plain claim credits what
// is shown, the doubled claim twice that after one ad per double tap; both hide the popup and clear
// the saved moment; a failed or interrupted ad grants nothing and frees the button.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "game/data/Prefs.h"
#include "game/ui/OfflineClaimX2Button.h"
#include "game/ui/OfflinePopup.h"
#include "tests/game/e2e/RewardsWorld.h"

namespace {

class OfflinePopupTest : public ::testing::Test {
 protected:
  // An hour away at 100 gold a minute: 450 on offer.
  void Begin() {
    Prefs::SetTimeOffline(GameTestWorld::kStartClock - 3600);
    ASSERT_TRUE(r.Start()) << r.Error();
    r.Seconds(1.2);
    ASSERT_TRUE(r.Shown("OfflinePopup"));
    ASSERT_EQ(r.TextOf("GoldClaimText"), "450");
    gold0 = r.Gold();
  }
  OfflineClaimX2Button& X2() const { return *r.Find("ClaimX2Button")->GetComponent<OfflineClaimX2Button>(); }
  void ExpectClosedAndCleared() {
    r.Seconds(0.5);
    EXPECT_FALSE(r.Shown("OfflinePopup"));
    EXPECT_EQ(Prefs::TimeOffline(), 0.0);
  }
  RewardsWorld r;
  double gold0 = 0;
};

TEST_F(OfflinePopupTest, ThePlainClaimCreditsTheShownAmount) {
  Begin();
  ASSERT_TRUE(r.Tap("ClaimButton"));
  EXPECT_EQ(Prefs::TimeOffline(), 0.0);
  r.Seconds(2);
  EXPECT_DOUBLE_EQ(r.Gold(), gold0 + 450);
  ExpectClosedAndCleared();
  EXPECT_EQ(r.network.ShowRequests(engine::AdFormat::Rewarded), 0);
}

TEST_F(OfflinePopupTest, TheDoubledClaimCreditsTwiceAfterOneAdForADoubleTap) {
  Begin();
  r.WaitForAd();
  ASSERT_TRUE(r.Tap("ClaimX2Button"));
  EXPECT_TRUE(X2().IsClick());
  r.Find("ClaimX2Button")->GetComponent<engine::Button>()->Click();  // the second tap of a double tap
  EXPECT_EQ(r.network.ShowRequests(engine::AdFormat::Rewarded), 1);
  EXPECT_DOUBLE_EQ(r.Gold(), gold0) << "nothing before the reward";
  r.WatchAd();
  EXPECT_DOUBLE_EQ(r.Gold(), gold0 + 900);
  ExpectClosedAndCleared();
  EXPECT_EQ(r.network.ShowRequests(engine::AdFormat::Rewarded), 1);
}

TEST_F(OfflinePopupTest, WithAdsOffTheDoubledClaimIsImmediateWithoutToast) {
  r.adsFields = R"(, "isShowAds": false)";
  Begin();
  ASSERT_TRUE(r.Tap("ClaimX2Button"));
  r.Seconds(2);
  EXPECT_DOUBLE_EQ(r.Gold(), gold0 + 900);
  EXPECT_EQ(r.Toasts(AdsControl::kNotReadyToast), 0);
  ExpectClosedAndCleared();
}

TEST_F(OfflinePopupTest, NoAdGrantsNothingShowsTheToastAndFreesTheButton) {
  r.network.Settings().fillRate = 0;
  Begin();
  ASSERT_TRUE(r.Tap("ClaimX2Button"));
  EXPECT_EQ(r.Toasts(AdsControl::kNotReadyToast), 1);
  EXPECT_FALSE(X2().IsClick());
  r.Seconds(5);
  EXPECT_DOUBLE_EQ(r.Gold(), gold0);
  EXPECT_TRUE(r.Shown("OfflinePopup"));
  EXPECT_NE(Prefs::TimeOffline(), 0.0) << "still on offer";
}

TEST_F(OfflinePopupTest, AnAdClosedEarlyGrantsNothingAndTheButtonWorksAgainAfterFocusReturns) {
  r.network.Settings().closeEarly = true;
  Begin();
  r.WaitForAd();
  ASSERT_TRUE(r.Tap("ClaimX2Button"));
  r.WatchAd();
  EXPECT_DOUBLE_EQ(r.Gold(), gold0);
  EXPECT_TRUE(X2().IsClick()) << "no reward callback comes for an ad closed early";
  r.WaitForAd();
  ASSERT_TRUE(r.Tap("ClaimX2Button"));
  EXPECT_EQ(r.network.ShowRequests(engine::AdFormat::Rewarded), 1) << "still guarded";
  engine::Application::SetFocus(false);
  engine::Application::SetFocus(true);
  EXPECT_FALSE(X2().IsClick());
  r.network.Settings().closeEarly = false;
  ASSERT_TRUE(r.Tap("ClaimX2Button"));
  r.WatchAd();
  EXPECT_GT(r.Gold(), gold0);
}

}  // namespace

namespace {

// The words under "1h35m/4h": the cap in the same time form, and what reaching it means.
TEST(OfflineCapWordsTest, TheCapIsNamedAndReachingItSaysWhatToDo) {
  struct Case {
    int32_t minutes, cap;
    const char* names;  // the cap as the time line writes it
    bool reached;
  };
  for (const Case c : {Case{95, 240, "4h", false}, Case{240, 240, "4h", true}, Case{239, 240, "4h", false},
                       Case{360, 360, "6h", true}, Case{100, 390, "6h30m", false}}) {
    const std::string words = OfflinePopup::CapWords(c.minutes, c.cap);
    EXPECT_NE(words.find(std::string(c.reached ? "(" : "to ") + c.names), std::string::npos) << words;
    EXPECT_EQ(words.find("the most") != std::string::npos, c.reached) << words;
    EXPECT_EQ(words.find("vault bonus") != std::string::npos, c.reached) << words;
  }
}

}  // namespace
