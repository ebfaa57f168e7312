// The local test network: answers come later (never inside the call), fill by an even spread,
// failures, the order of a shown ad's events, and a presenter that keeps the ad up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ads/TestAdNetwork.h"
#include "engine/core/Application.h"

namespace {

using engine::AdFormat;

// Drives the network by hand: time passes only through Update, and the rewarded ad's events land
// in `log` as short strings, so one comparison checks which events came, how often and in what
// order. Interstitial events are not logged unless a test subscribes to them itself.
class TestAdNetworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    net.Settings().initDelay = 0.5;
    net.Settings().loadDelay = 1.0;
    net.Settings().adLength = 5.0;
    auto& ev = net.Events(AdFormat::Rewarded);
    ev.OnLoaded.Subscribe([this](const engine::AdInfo&) { log.push_back("loaded"); });
    ev.OnLoadFailed.Subscribe([this](const std::string&, const engine::AdError& e) {
      log.push_back("load failed " + std::to_string(e.code));
    });
    ev.OnDisplayed.Subscribe([this](const engine::AdInfo&) { log.push_back("displayed"); });
    ev.OnDisplayFailed.Subscribe([this](const engine::AdInfo&, const engine::AdError& e) {
      log.push_back("display failed " + std::to_string(e.code));
    });
    ev.OnClicked.Subscribe([this](const engine::AdInfo&) { log.push_back("clicked"); });
    ev.OnRevenuePaid.Subscribe([this](const engine::AdInfo& i) { log.push_back("revenue " + i.placement); });
    ev.OnRewardReceived.Subscribe([this](const engine::AdInfo&) { log.push_back("reward"); });
    ev.OnHidden.Subscribe([this](const engine::AdInfo&) { log.push_back("hidden"); });
    net.OnSdkInitialized.Subscribe([this] { log.push_back("initialized"); });
  }
  // Steps of 0.1 s. The small margin keeps rounding from adding a step: ten additions of 0.1 give
  // slightly less than 1.0, so Run(1.0) would otherwise step eleven times.
  void Run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.1) net.Update(0.1);
  }
  // Waits out the 0.5 s delay set in SetUp, then drops "initialized" so that tests compare only
  // what follows.
  void Init() {
    net.SetSdkKey("key");
    net.InitializeSdk();
    Run(0.5);
    log.clear();
  }
  // Needs Init first, since a load without the SDK fails. A failed assertion here ends only this
  // helper; the calling test goes on.
  void LoadReady() {
    net.LoadAd(AdFormat::Rewarded, "unit");
    Run(1.0);
    ASSERT_TRUE(net.IsAdReady(AdFormat::Rewarded, "unit"));
    log.clear();
  }

  engine::TestAdNetwork net;
  std::vector<std::string> log;
};

TEST_F(TestAdNetworkTest, InitializationNeedsAKeyAndTakesItsDelay) {
  net.InitializeSdk();
  Run(2);
  EXPECT_FALSE(net.IsInitialized());
  net.SetSdkKey("key");
  net.InitializeSdk();
  // A repeated call while the first is pending must neither restart the delay nor announce twice:
  // 0.4 + 0.1 s still reaches the 0.5 s delay, with one "initialized".
  net.InitializeSdk();
  Run(0.4);
  EXPECT_FALSE(net.IsInitialized());
  Run(0.1);
  EXPECT_TRUE(net.IsInitialized());
  EXPECT_EQ(log, (std::vector<std::string>{"initialized"}));
}

TEST_F(TestAdNetworkTest, LoadsAnswerLaterAndFailWithoutIdOrSdk) {
  net.LoadAd(AdFormat::Rewarded, "unit");
  EXPECT_TRUE(log.empty());  // never inside the call
  // A refused load does not wait for loadDelay: an update of no time is enough to deliver it.
  net.Update(0.0);
  EXPECT_EQ(log, (std::vector<std::string>{"load failed -1"}));
  Init();
  net.LoadAd(AdFormat::Rewarded, "");
  net.Update(0.0);
  EXPECT_EQ(log, (std::vector<std::string>{"load failed -2"}));
  log.clear();
  net.LoadAd(AdFormat::Rewarded, "unit");
  Run(0.9);
  EXPECT_TRUE(log.empty());
  Run(0.1);
  EXPECT_EQ(log, (std::vector<std::string>{"loaded"}));
}

// The counts are exact, so fills cannot be drawn at random: a rate of 0.3 must give 3 fills in
// every run of 10 loads.
TEST_F(TestAdNetworkTest, FillRateSpreadsEvenly) {
  struct Case {
    double rate;
    int fills;  // of 10 loads
  };
  for (const Case c : {Case{0.0, 0}, Case{0.5, 5}, Case{0.3, 3}, Case{1.0, 10}}) {
    engine::TestAdNetwork n;
    n.Settings().initDelay = 0;
    n.Settings().loadDelay = 0;
    n.Settings().fillRate = c.rate;
    int fills = 0;
    n.Events(AdFormat::Rewarded).OnLoaded.Subscribe([&](const engine::AdInfo&) { ++fills; });
    n.SetSdkKey("k");
    n.InitializeSdk();
    n.Update(0);
    for (int i = 0; i < 10; ++i) {
      n.LoadAd(AdFormat::Rewarded, "unit");
      n.Update(0);
      // Showing uses up the filled ad, and closing it frees the screen, so each round starts with
      // nothing loaded. After a load without fill the close finds no ad up.
      if (n.IsAdReady(AdFormat::Rewarded, "unit")) n.ShowAd(AdFormat::Rewarded, "unit", "");
      n.CloseShownAd();
      n.Update(0);
    }
    EXPECT_EQ(fills, c.fills) << "rate " << c.rate;
  }
}

TEST_F(TestAdNetworkTest, AWatchedRewardedAdRunsItsLengthAndEndsInOrder) {
  Init();
  LoadReady();
  net.ShowAd(AdFormat::Rewarded, "unit", "BOOST");
  // The ad is used up inside ShowAd, while its events wait for the next update.
  EXPECT_FALSE(net.IsAdReady(AdFormat::Rewarded, "unit"));
  EXPECT_TRUE(log.empty());
  Run(4.9);
  EXPECT_EQ(log, (std::vector<std::string>{"displayed", "revenue BOOST"}));
  Run(0.1);
  EXPECT_EQ(log, (std::vector<std::string>{"displayed", "revenue BOOST", "reward", "hidden"}));
  EXPECT_EQ(net.ShownAd(), nullptr);
}

TEST_F(TestAdNetworkTest, ClosingEarlyEndsWithoutReward) {
  net.Settings().closeEarly = true;
  net.Settings().click = true;
  Init();
  LoadReady();
  net.ShowAd(AdFormat::Rewarded, "unit", "");
  // Runs past the 5 s length, to show that no reward turns up late. "revenue " ends in a space
  // because the placement is empty.
  Run(10);
  EXPECT_EQ(log, (std::vector<std::string>{"displayed", "revenue ", "clicked", "hidden"}));
}

TEST_F(TestAdNetworkTest, ShowFailures) {
  Init();
  net.ShowAd(AdFormat::Rewarded, "unit", "");  // nothing loaded
  net.Update(0);
  EXPECT_EQ(log, (std::vector<std::string>{"display failed -3"}));
  log.clear();
  LoadReady();
  net.Settings().failDisplay = true;
  net.ShowAd(AdFormat::Rewarded, "unit", "");
  net.Update(0);
  EXPECT_EQ(log, (std::vector<std::string>{"display failed -5"}));
  // A failed display still costs the loaded ad, so another show needs a new load.
  EXPECT_FALSE(net.IsAdReady(AdFormat::Rewarded, "unit"));  // used up
}

TEST_F(TestAdNetworkTest, OneFullScreenAdAtATime) {
  Init();
  LoadReady();
  net.Events(AdFormat::Interstitial).OnDisplayFailed.Subscribe([this](const engine::AdInfo&, const engine::AdError& e) {
    log.push_back("inter failed " + std::to_string(e.code));
  });
  net.LoadAd(AdFormat::Interstitial, "inter");
  net.ShowAd(AdFormat::Rewarded, "unit", "");
  // One second is enough to load the interstitial, yet leaves the 5 s rewarded ad up, so the
  // refusal comes from the occupied screen and not from a missing ad.
  Run(1.0);
  ASSERT_TRUE(net.IsAdReady(AdFormat::Interstitial, "inter"));
  net.ShowAd(AdFormat::Interstitial, "inter", "");
  net.Update(0);
  EXPECT_EQ(log.back(), "inter failed -4");
}

// Never closes the ad itself. `begun` starts at -1 so that a missing Begin differs from a length
// of zero.
class RecordingPresenter : public engine::AdPresenter {
 public:
  void Begin(const engine::AdInfo&, double length) override { begun = length; }
  void Tick(double elapsed) override { last = elapsed; }
  void End() override { ended = true; }
  double begun = -1, last = 0;
  bool ended = false;
};

TEST_F(TestAdNetworkTest, APresenterKeepsTheAdUpUntilClosed) {
  RecordingPresenter presenter;
  net.SetPresenter(&presenter);
  Init();
  LoadReady();
  net.ShowAd(AdFormat::Rewarded, "unit", "");
  // Begin is called inside ShowAd, before any update, unlike the logged events.
  EXPECT_DOUBLE_EQ(presenter.begun, 5.0);
  Run(30);
  // Elapsed time keeps counting past the 5 s length, and the reward comes once while the ad stays
  // up; "hidden" has to wait for the close. The tolerance takes up the rounding of 300 steps.
  EXPECT_NEAR(presenter.last, 30.0, 1e-6);
  EXPECT_NE(net.ShownAd(), nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"displayed", "revenue ", "reward"}));
  net.CloseShownAd();
  net.Update(0);
  EXPECT_TRUE(presenter.ended);
  EXPECT_EQ(log.back(), "hidden");
}

TEST_F(TestAdNetworkTest, APresenterClosedBeforeTheCountdownGivesNoReward) {
  RecordingPresenter presenter;
  net.SetPresenter(&presenter);
  Init();
  LoadReady();
  net.ShowAd(AdFormat::Rewarded, "unit", "");
  Run(2);
  net.CloseShownAd();
  // Closed at 2 s, then run on to 7 s: passing the 5 s mark after the close must not bring the
  // reward.
  Run(5);
  EXPECT_EQ(log, (std::vector<std::string>{"displayed", "revenue ", "hidden"}));
}

TEST(TestAdSettingsTest, ReadFromTheManifestMetadata) {
  engine::Platform platform;
  platform.SetMetadata("test_ads_fill_rate", "0.25");
  platform.SetMetadata("test_ads_load_delay", "3");
  platform.SetMetadata("test_ads_fail_display", "true");
  platform.SetMetadata("test_ads_length", "-2");  // refused: the default stays
  const engine::TestAdSettings s = engine::TestAdSettings::FromMetadata(platform);
  EXPECT_DOUBLE_EQ(s.fillRate, 0.25);
  EXPECT_DOUBLE_EQ(s.loadDelay, 3.0);
  EXPECT_TRUE(s.failDisplay);
  // Compared with a default-built object rather than a number, so the check holds if the default
  // changes.
  EXPECT_DOUBLE_EQ(s.adLength, engine::TestAdSettings{}.adLength);
  EXPECT_FALSE(s.closeEarly);
}

}  // namespace
