// The ad control: start-up, the rewarded contract the reward buttons rely on, load retries,
// attribution events and revenue, interstitials and banners.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "tests/game/services/AdsWorld.h"

using Constant::TypeReward;

namespace {

// Records every callback of one request, with the frame and whether the frame had been drawn.
struct Calls {
  struct Call {
    std::string which;
    TypeReward type;
    bool value;
    uint64_t frame;
    // True when the frame had already been drawn as the callback ran, which tells work deferred to
    // the end of the frame from a call made straight from an ad event.
    bool afterRender;
  };
  std::vector<Call> calls;
  // Frame() clears this before it steps and the render callback sets it. Running time with
  // a.Seconds or a.Frames leaves it set from an earlier frame, so tests that check it step with
  // Frame().
  bool rendered = false;
  engine::Scene* scene = nullptr;

  // The lambda holds this object's address and reads scene when it runs, so the recorder must
  // outlive the request and have its scene set before a callback can arrive.
  AdsControl::RewardCallback Reward() {
    return [this](TypeReward t, bool v) { calls.push_back({"reward", t, v, scene->FrameCount(), rendered}); };
  }
  AdsControl::RewardCallback Show() {
    return [this](TypeReward t, bool v) { calls.push_back({"show", t, v, scene->FrameCount(), rendered}); };
  }
  int Count(const std::string& which) const {
    int n = 0;
    for (const Call& c : calls) n += c.which == which ? 1 : 0;
    return n;
  }
};

class AdsControlTest : public ::testing::Test {
 protected:
  // adsFields is pasted as raw JSON right after the component's class entry, so it must start with
  // a comma. Network settings and metadata that affect start-up have to be set before this call,
  // because creating the scene already starts attribution.
  void Begin(const std::string& adsFields = "") {
    ASSERT_TRUE(a.Start(adsFields)) << a.Error();
    calls.scene = &a.w.Scene();
    a.w.Scene().SetRenderCallback([this](engine::Scene&) { calls.rendered = true; });
  }
  void Frame() {
    calls.rendered = false;
    a.Frames(1);
  }
  // The cap of 600 frames turns an ad that never fills into a failed assertion instead of an
  // endless loop.
  void RunUntilReady() {
    for (int i = 0; i < 600 && !a.network.IsAdReady(engine::AdFormat::Rewarded, "rewarded-unit"); ++i) Frame();
    ASSERT_TRUE(a.network.IsAdReady(engine::AdFormat::Rewarded, "rewarded-unit"));
  }
  void Request(TypeReward type) { AdsControl::Instance()->ShowAdsRewards(type, calls.Reward(), calls.Show()); }

  AdsWorld a;
  Calls calls;
};

TEST_F(AdsControlTest, CreationStartsAttributionAndSendsFirstOpenWithItsToken) {
  // Capture starts before Begin because the environment line is logged while the scene is being
  // created.
  engine::LogCapture log;
  Begin();
  EXPECT_TRUE(a.outbox.IsStarted());
  EXPECT_TRUE(a.outbox.HasAppToken());
  EXPECT_EQ(a.outbox.Environment(), engine::AttributionEnvironment::Sandbox);
  ASSERT_EQ(a.outbox.Lines().size(), 1u);
  EXPECT_NE(a.outbox.Lines()[0].find("\"token\":\"tok_first_open\""), std::string::npos) << a.outbox.Lines()[0];
  EXPECT_TRUE(log.Contains("mivok - attribution environment: sandbox"));
  // The app token is a secret: neither the log nor the outbox may contain it, even though the
  // outbox reports that it has one.
  for (const std::string& line : log.Lines()) EXPECT_EQ(line.find(AdsWorld::kAppToken), std::string::npos) << line;
  for (const std::string& line : a.outbox.Lines()) EXPECT_EQ(line.find(AdsWorld::kAppToken), std::string::npos);
}

TEST_F(AdsControlTest, EveryLaunchSendsFirstOpen) {
  Begin();
  a.w.Restart();
  // The outbox lives outside the game world and outlasts the restart, so it is emptied here to
  // make the count below belong to the second launch alone.
  a.outbox.Reset();
  ASSERT_TRUE(a.w.StartScene("Game"));
  EXPECT_EQ(a.Lines("tok_first_open"), 1);
  EXPECT_TRUE(a.outbox.IsStarted());
}

TEST_F(AdsControlTest, ProductionFlagSelectsProduction) {
  a.platform->SetMetadata("attribution_production", "true");
  Begin();
  EXPECT_EQ(a.outbox.Environment(), engine::AttributionEnvironment::Production);
}

TEST_F(AdsControlTest, ASecondControlDestroysItsOwnObject) {
  Begin();
  AdsControl* first = AdsControl::Instance();
  engine::Template* tpl = a.w.assets.Find<engine::Template>("Game");
  ASSERT_NE(tpl, nullptr);
  // Root 0 is the object that carries the ad control, since AdsWorld puts it ahead of the toast
  // spawner. Instantiating it again gives the scene a second control, which must give way to the
  // first.
  a.w.Scene().Instantiate(*tpl->Roots()[0]);
  EXPECT_EQ(AdsControl::Instance(), first);
  std::vector<AdsControl*> all;
  a.w.Scene().FindObjectsOfType<AdsControl>(all, true);
  EXPECT_EQ(all.size(), 1u);
}

TEST_F(AdsControlTest, FirstFrameStartsTheSdkWithTheManifestKeyAndLoadsBothUnits) {
  Begin();
  EXPECT_EQ(a.network.InitializeRequests(), 0);
  a.Frames(1);
  EXPECT_EQ(a.network.InitializeRequests(), 1);
  // Just past the 0.5 s start delay: the units have their ids, but their loads, which take 1 s,
  // are still running. The 1.1 s step further down carries them past that.
  a.Seconds(0.6);
  EXPECT_TRUE(a.network.IsInitialized());
  EXPECT_EQ(RewardedAd::Instance().AdUnitId(), "rewarded-unit");
  EXPECT_EQ(InterstitialAd::Instance().AdUnitId(), "inter-unit");
  a.Seconds(1.1);
  EXPECT_TRUE(a.network.IsAdReady(engine::AdFormat::Rewarded, "rewarded-unit"));
  EXPECT_TRUE(a.network.IsAdReady(engine::AdFormat::Interstitial, "inter-unit"));
}

TEST_F(AdsControlTest, NoAdsStartsNoSdk) {
  Begin(R"(, "isShowAds": false)");
  a.Seconds(3);
  EXPECT_EQ(a.network.InitializeRequests(), 0);
}

// The show callback arrives first, from the ad unit's event, and the reward follows later in the
// same frame, once it has been drawn.
TEST_F(AdsControlTest, AWatchedAdRewardsAtTheEndOfTheFrameThenReportsTheClose) {
  Begin();
  RunUntilReady();
  Request(TypeReward::BOOST);
  EXPECT_TRUE(calls.calls.empty());
  // Stepping by Frame() keeps the rendered flag true to the current frame. The loop stops at the
  // frame that reports the show, so the reward must already be recorded by then.
  for (int i = 0; i < 400 && calls.Count("show") == 0; ++i) Frame();
  ASSERT_EQ(calls.Count("reward"), 1);
  ASSERT_EQ(calls.Count("show"), 1);
  const auto& show = calls.calls[0];
  const auto& reward = calls.calls[1];
  EXPECT_EQ(show.which, "show");
  EXPECT_TRUE(show.value);
  EXPECT_FALSE(show.afterRender);  // straight from the unit's event
  EXPECT_EQ(reward.type, TypeReward::BOOST);
  EXPECT_TRUE(reward.value);
  EXPECT_TRUE(reward.afterRender);  // deferred to the end of the frame
  EXPECT_EQ(reward.frame, show.frame);
  EXPECT_EQ(a.Toasts(AdsControl::kNotReadyToast), 0);
}

TEST_F(AdsControlTest, NoAdReadyReportsNotShownWithTheToastAndNoReward) {
  a.network.Settings().fillRate = 0.0;
  Begin();
  a.Seconds(2);
  Request(TypeReward::FREE_GEM);
  // No frame has run since the request, so the refusal is reported from inside the call itself.
  ASSERT_EQ(calls.calls.size(), 1u);
  EXPECT_EQ(calls.calls[0].which, "show");
  EXPECT_EQ(calls.calls[0].type, TypeReward::FREE_GEM);
  EXPECT_FALSE(calls.calls[0].value);
  EXPECT_EQ(a.Toasts(AdsControl::kNotReadyToast), 1);
  a.Seconds(10);
  EXPECT_EQ(calls.Count("reward"), 0);
}

TEST_F(AdsControlTest, ADisplayFailureReportsNotShownAndLoadsAgain) {
  Begin();
  RunUntilReady();
  // Set only once an ad is ready, so the request gets past the readiness check and fails at
  // display instead.
  a.network.Settings().failDisplay = true;
  // The baseline is taken before the request, so the last check counts just the single reload that
  // the failed display causes.
  const int loads = a.network.LoadRequests(engine::AdFormat::Rewarded);
  Request(TypeReward::X2_OFFLINE);
  Frame();
  ASSERT_EQ(calls.calls.size(), 1u);
  EXPECT_FALSE(calls.calls[0].value);
  EXPECT_EQ(calls.calls[0].type, TypeReward::X2_OFFLINE);
  EXPECT_EQ(a.Toasts(AdsControl::kNotReadyToast), 1);
  EXPECT_EQ(a.network.LoadRequests(engine::AdFormat::Rewarded), loads + 1);
}

TEST_F(AdsControlTest, ClosingBeforeTheRewardReportsOnlyTheClose) {
  a.network.Settings().closeEarly = true;
  Begin();
  RunUntilReady();
  Request(TypeReward::INVESTOR);
  a.Seconds(10);
  ASSERT_EQ(calls.calls.size(), 1u);
  EXPECT_EQ(calls.calls[0].which, "show");
  // True means the ad was displayed, not that the reward was earned. Code that grants something
  // must wait for the reward callback.
  EXPECT_TRUE(calls.calls[0].value);
  EXPECT_EQ(calls.Count("reward"), 0);
}

TEST_F(AdsControlTest, WithAdsOffBothCallbacksComeAtOnceWithoutToast) {
  Begin(R"(, "isShowAds": false)");
  Request(TypeReward::BOOST);
  ASSERT_EQ(calls.calls.size(), 2u);
  EXPECT_EQ(calls.calls[0].which, "show");
  EXPECT_EQ(calls.calls[1].which, "reward");
  EXPECT_TRUE(calls.calls[0].value && calls.calls[1].value);
  EXPECT_EQ(calls.calls[1].type, TypeReward::BOOST);
  // Gives a wrongly raised toast two frames to appear before its absence is checked.
  a.Frames(2);
  EXPECT_EQ(a.Toasts(AdsControl::kNotReadyToast), 0);
  EXPECT_EQ(a.network.ShowRequests(engine::AdFormat::Rewarded), 0);
}

TEST_F(AdsControlTest, ANewRequestReplacesTheCallbacksOfAnUnfinishedOne) {
  Begin();
  RunUntilReady();
  Calls first;
  // Begin sets the scene only on the fixture's own recorder, so this second one needs it set by
  // hand.
  first.scene = &a.w.Scene();
  AdsControl::Instance()->ShowAdsRewards(TypeReward::BOOST, first.Reward(), first.Show());
  Request(TypeReward::FREE_GEM);  // the ad is up: this one cannot show
  a.Seconds(10);
  EXPECT_TRUE(first.calls.empty());
  // At least one, because the first ad is still playing and its later events may also land on the
  // callbacks that replaced its own.
  ASSERT_GE(calls.calls.size(), 1u);
  EXPECT_EQ(calls.calls[0].type, TypeReward::FREE_GEM);
}

TEST_F(AdsControlTest, FailedLoadsRetryAfter2_4_8_16_32ThenEvery64Seconds) {
  a.network.Settings().fillRate = 0.0;
  Begin();
  std::vector<double> loadTimes;
  int seen = 0;
  // Loads start at about 0.5, 3.5, 8.5, 17.5, 34.5, 67.5, 132.5 and 197.5 s, and the next is due
  // near 262.5 s. Stopping at 260 s therefore gives the eight starts needed for seven gaps.
  while (a.w.Scene().Time() < 260.0) {
    a.Frames(1);
    const int now = a.network.LoadRequests(engine::AdFormat::Rewarded);
    if (now > seen) loadTimes.push_back(a.w.Scene().Time());
    seen = now;
  }
  ASSERT_GE(loadTimes.size(), 8u);
  // The wait doubles after each failure and stays at 64 s from the sixth retry on. The first gap,
  // for example, is 1 s of loading plus 2 s of waiting, so 3 s.
  const double expected[] = {2, 4, 8, 16, 32, 64, 64};
  for (size_t i = 0; i < 7; ++i) {
    // Each wait is the back-off after the previous load failed, which takes the 1 s load delay.
    EXPECT_NEAR(loadTimes[i + 1] - loadTimes[i], 1.0 + expected[i], 0.05) << "retry " << i + 1;
  }
  // Every load so far failed (the last one may still be running).
  EXPECT_GE(RewardedAd::Instance().RetryAttempt(), static_cast<int>(loadTimes.size()) - 1);
  EXPECT_LE(RewardedAd::Instance().RetryAttempt(), static_cast<int>(loadTimes.size()));

  // The network comes back: the next retry fills, the count starts over, a request succeeds.
  a.network.Settings().fillRate = 1.0;
  // Longer than the worst case of a full 64 s wait plus a 1 s load, so the retry has filled
  // whatever point the back-off had reached.
  a.Seconds(70);
  EXPECT_EQ(RewardedAd::Instance().RetryAttempt(), 0);
  Request(TypeReward::BOOST);
  a.Seconds(6);
  EXPECT_EQ(calls.Count("reward"), 1);
}

TEST_F(AdsControlTest, ARequestBeforeTheSdkIsUpStartsItAgain) {
  a.platform->SetMetadata("ad_sdk_key", "");
  Begin();
  a.Seconds(2);
  EXPECT_FALSE(a.network.IsInitialized());
  // Start-up may already have asked the network to initialize, so only the increase caused by the
  // request is checked.
  const int starts = a.network.InitializeRequests();
  Request(TypeReward::BOOST);
  EXPECT_EQ(a.network.InitializeRequests(), starts + 1);
  ASSERT_EQ(calls.calls.size(), 1u);
  EXPECT_FALSE(calls.calls[0].value);
  EXPECT_EQ(a.Toasts(AdsControl::kNotReadyToast), 1);
}

TEST_F(AdsControlTest, MissingAdUnitIdsNeverLoadAndEveryRequestFails) {
  a.platform->SetMetadata("ad_unit_rewarded", "");
  Begin();
  a.Seconds(5);
  // A load that cannot succeed still counts as a failed attempt.
  EXPECT_GE(RewardedAd::Instance().RetryAttempt(), 1);
  Request(TypeReward::BOOST);
  ASSERT_EQ(calls.calls.size(), 1u);
  EXPECT_FALSE(calls.calls[0].value);
}

TEST_F(AdsControlTest, ImpressionsClicksAndRevenueGoToAttribution) {
  a.network.Settings().click = true;
  a.network.Settings().revenue = 0.0125;
  Begin();
  RunUntilReady();
  Request(TypeReward::BOOST);
  // Covers the whole 5 s ad, so the events of the impression, the click and the revenue have been
  // sent by then.
  a.Seconds(6);
  EXPECT_EQ(a.Lines("\"token\":\"tok_imp_rew\""), 1);
  EXPECT_EQ(a.Lines("\"token\":\"tok_click_rew\""), 1);
  ASSERT_EQ(a.Lines("\"kind\":\"ad_revenue\""), 1);
  EXPECT_EQ(a.Lines("\"revenue\":0.0125"), 1);
  EXPECT_EQ(a.Lines("\"currency\":\"USD\""), 1);
  EXPECT_EQ(a.Lines("\"ad_unit\":\"rewarded-unit\""), 1);
  // The placement sent with the revenue is the name of the requested reward type.
  EXPECT_EQ(a.Lines("\"placement\":\"BOOST\""), 1);
  EXPECT_EQ(a.Lines("\"source\":\"local_mediation\""), 1);
}

TEST_F(AdsControlTest, MissingEventTokensAreSentEmptyAndTheParamFormAddsAPartnerParameter) {
  a.platform->SetMetadata("event_first_open", "");
  Begin();
  EXPECT_EQ(a.Lines("\"token\":\"\""), 1);
  // The first argument is the manifest key, not the token. The control looks the token up, which
  // is why the line sent carries tok_click_inter.
  AdsControl::Instance()->TrackEvent("event_ad_click_inter", "shop");
  EXPECT_EQ(a.Lines("\"partner_parameters\":{\"param\":\"shop\"}"), 1);
  EXPECT_EQ(a.Lines("tok_click_inter"), 1);
}

TEST_F(AdsControlTest, InterstitialOutcomeComesAtTheEndOfTheFrame) {
  Begin();
  // Well short of the 0.5 s start delay, so no interstitial can be ready and the first outcome
  // must be false.
  a.Seconds(0.1);
  std::vector<std::pair<bool, bool>> outcomes;  // (shown, after render)
  auto cb = [&](Constant::TypeInterstitial, bool shown) { outcomes.emplace_back(shown, calls.rendered); };
  AdsControl::Instance()->ShowAdsInterstitial(Constant::TypeInterstitial::NONE, false, cb);
  // Even a refusal waits for the end of the frame here, unlike a refused rewarded request, which
  // reports at once.
  EXPECT_TRUE(outcomes.empty());
  Frame();
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_FALSE(outcomes[0].first);
  EXPECT_TRUE(outcomes[0].second);

  a.Seconds(3);
  ASSERT_TRUE(a.network.IsAdReady(engine::AdFormat::Interstitial, "inter-unit"));
  AdsControl::Instance()->ShowAdsInterstitial(Constant::TypeInterstitial::NONE, true, cb);
  a.Seconds(6);
  ASSERT_EQ(outcomes.size(), 2u);
  EXPECT_TRUE(outcomes[1].first);
  EXPECT_EQ(a.Lines("tok_imp_inter"), 1);
}

TEST_F(AdsControlTest, InterstitialWithAdsOffIsShownAtOnce) {
  Begin(R"(, "isShowAds": false)");
  int shown = 0;
  AdsControl::Instance()->ShowAdsInterstitial(Constant::TypeInterstitial::NONE, false,
                                              [&](Constant::TypeInterstitial, bool s) { shown += s ? 1 : 0; });
  // No frame has run, so with ads off the outcome skips the end-of-frame wait and counts as shown.
  EXPECT_EQ(shown, 1);
}

TEST_F(AdsControlTest, LoadAdsShowsTheBannerUnlessTheLoadingScreenIsUp) {
  // Starts the world directly because Begin cannot add scene roots. The control treats the active
  // object named Loading as the loading screen.
  ASSERT_TRUE(a.Start("", R"({"name": "Loading"})")) << a.Error();
  a.Seconds(1);
  AdsControl::Instance()->LoadAds();
  EXPECT_TRUE(BannerAd::Instance().IsInit());
  EXPECT_TRUE(a.network.IsBannerCreated("banner-unit"));
  // The banner's 1 s load is over by now, so it stays hidden because of the loading screen and not
  // for want of an ad.
  a.Seconds(1.5);
  EXPECT_FALSE(a.network.IsBannerShown("banner-unit"));
  EXPECT_TRUE(AdsControl::Instance()->CheckLoadingScreen());
  a.w.Scene().Find("Loading")->SetActive(false);
  EXPECT_FALSE(AdsControl::Instance()->CheckLoadingScreen());
  AdsControl::Instance()->LoadAds();  // a fresh banner load
  a.Seconds(1.5);
  EXPECT_TRUE(a.network.IsBannerShown("banner-unit"));
  BannerAd::Instance().HideBanner();
  EXPECT_FALSE(a.network.IsBannerShown("banner-unit"));
}

TEST_F(AdsControlTest, NoBannerWhenTheSceneSaysSo) {
  Begin(R"(, "isUseBanner": false)");
  a.Seconds(1);
  AdsControl::Instance()->LoadAds();
  EXPECT_FALSE(BannerAd::Instance().IsInit());
  EXPECT_FALSE(a.network.IsBannerCreated("banner-unit"));
  BannerAd::Instance().ShowBanner();  // not created: nothing happens
  EXPECT_FALSE(a.network.IsBannerShown("banner-unit"));
}

TEST_F(AdsControlTest, AppOpenFailedLoadIsNotRetried) {
  a.network.Settings().fillRate = 0.0;
  Begin();
  a.Seconds(1);
  AppOpenAd::Instance().InitializeOpenAds("open-unit");
  // Far longer than the first back-off waits of the rewarded unit, so a retry would have shown up
  // in the load count.
  a.Seconds(100);
  EXPECT_EQ(a.network.LoadRequests(engine::AdFormat::AppOpen), 1);
  // Starts at -1 so that a callback that never ran cannot pass for a reported false.
  int outcome = -1;
  AppOpenAd::Instance().ShowAdOpen([&](bool shown) { outcome = shown ? 1 : 0; });
  EXPECT_EQ(outcome, 0);
  // Asking to show with nothing loaded starts a new load, so the second request comes from
  // ShowAdOpen and not from a timer.
  EXPECT_EQ(a.network.LoadRequests(engine::AdFormat::AppOpen), 2);
}

}  // namespace
