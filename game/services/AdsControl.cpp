/*
 * Connects the game to the ad units and to attribution. Creation claims the single instance and
 * starts attribution; the first frame starts the ad SDK, whose initialized event then sets up the
 * interstitial and rewarded units. Show requests go to those units, and their results come back
 * through lambdas that hold a handle to this control and deliver at the end of the frame. With
 * isShowAds off, requests succeed at once without touching a unit. Unit ids, keys and event tokens
 * are all read from platform metadata.
 */
#include "game/services/AdsControl.h"

#include "engine/ads/AdEventPump.h"
#include "engine/ads/AdNetwork.h"
#include "engine/attribution/Attribution.h"
#include "engine/core/Application.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/effects/ToastSpawner.h"
#include "game/services/BannerAd.h"
#include "game/services/InterstitialAd.h"
#include "game/services/RewardedAd.h"

ENGINE_REGISTER_COMPONENT(AdsControl, void) {
  t.Field("isShowAds", &AdsControl::isShowAds).Field("isUseBanner", &AdsControl::isUseBanner);
}

engine::SceneSingleton<AdsControl> AdsControl::instance;

void AdsControl::OnCreated() {
  // Checked before anything else, so a duplicate neither starts attribution again nor sends a
  // second first-open event.
  if (AdsControl* existing = instance.Get(); existing && existing != this) {
    engine::LogInfo("mivok - a second AdsControl removes itself");
    if (engine::Scene* scene = GetScene()) scene->Destroy(Object());
    return;
  }
  instance = this;
  if (engine::Scene* scene = GetScene()) engine::AdEventPump::Attach(*scene);

  const bool production = GetMetadataBoolean(kAttributionProductionKey);
  engine::AttributionConfig config;
  config.appToken = GetMetadata(kAttributionAppTokenKey);
  config.environment =
      production ? engine::AttributionEnvironment::Production : engine::AttributionEnvironment::Sandbox;
  config.logLevel = engine::AttributionLogLevel::Verbose;
  config.launchDeferredDeeplink = true;
  config.sendInBackground = true;
  // The environment only: the app token is a secret and never goes to the log.
  engine::LogInfo(std::string("mivok - attribution environment: ") + (production ? "production" : "sandbox"));
  // Must come before the first TrackEvent, which goes to the same attribution object.
  engine::Attribution::Current().Start(config);
  TrackEvent("event_first_open");
}

void AdsControl::OnFirstUpdate() {
  if (isShowAds) InitializeAds();
}

void AdsControl::InitializeAds() {
  engine::AdNetwork& network = engine::AdNetwork::Current();
  // InitializeAds is public and may run again; without the flag each call would add another
  // handler and the units would be initialized once per handler.
  if (!sdkHandlerRegistered_) {
    sdkHandlerRegistered_ = true;
    // Subscribed before InitializeSdk, so the event is not missed even if it is raised during that
    // call.
    ListenUntilDestroyed(network.OnSdkInitialized, [this] { SdkInitializedHandler(); });
  }
  network.SetVerboseLogging(true);
  network.SetSdkKey(GetMetadata(kAdSdkKey));
  network.InitializeSdk();
}

void AdsControl::SdkInitializedHandler() {
  engine::LogInfo("mivok - ad SDK initialized");
  InterstitialAd::Instance().InitializeInterstitialAds(GetMetadata(kInterstitialUnitKey));
  RewardedAd::Instance().InitializeRewardedAds(GetMetadata(kRewardedUnitKey));
}

void AdsControl::LoadAds() {
  if (isUseBanner) BannerAd::Instance().InitializeBannerAds(GetMetadata(kBannerUnitKey));
  RewardedAd::Instance().InitializeRewardedAds(GetMetadata(kRewardedUnitKey));
}

// `fn` is taken by value so that the sequence owns it across the wait; a reference could dangle by
// the time it resumes.
engine::Sequence AdsControl::EndOfFrameCall(std::function<void()> fn) {
  co_await engine::EndOfFrame();
  fn();
}

void AdsControl::AtEndOfFrame(std::function<void()> fn) {
  // An inactive control cannot run sequences; delivering now beats losing a reward.
  if (!ActiveInScene()) {
    fn();
    return;
  }
  StartSequence(EndOfFrameCall(std::move(fn)));
}

void AdsControl::ShowAdsRewards(Constant::TypeReward typeReward, RewardCallback callBack, RewardCallback callBackShow) {
  // Same order as the contract: the show callback first, then the reward, both before this call
  // returns.
  if (!isShowAds) {
    if (callBackShow) callBackShow(typeReward, true);
    if (callBack) callBack(typeReward, true);
    return;
  }
  // The ad may finish after this control is destroyed, so the lambdas hold a handle and not
  // `this`.
  engine::Ref<AdsControl> self(this);
  RewardedAd::Instance().ShowAdsRewared(
      typeReward,
      [self, callBack](Constant::TypeReward type, bool rewarded) {
        AdsControl* control = self.Get();
        if (!callBack) return;
        // With the control gone there is nothing to run a sequence on, so the reward is delivered
        // directly and not lost.
        if (!control) {
          callBack(type, rewarded);
          return;
        }
        control->AtEndOfFrame([callBack, type, rewarded] { callBack(type, rewarded); });
      },
      [callBackShow](Constant::TypeReward type, bool shown) {
        if (callBackShow) callBackShow(type, shown);
        // Only a failed show goes on to the toast, after the caller has been told.
        if (shown) return;
        if (ToastSpawner* toast = ToastSpawner::Instance()) toast->ShowToast(kNotReadyToast);
      });
}

void AdsControl::ShowAdsInterstitial(Constant::TypeInterstitial type, bool /*forceShow*/,
                                     InterstitialCallback callBack) {
  if (!isShowAds) {
    if (callBack) callBack(type, true);
    return;
  }
  engine::Ref<AdsControl> self(this);
  // Follows the rewarded path: deferred to the end of the frame while the control lives, called
  // directly once it is gone. Unlike a reward, a false result is passed on as well.
  InterstitialAd::Instance().ShowAdsInterstitial(type, [self, callBack](Constant::TypeInterstitial t, bool shown) {
    if (!callBack) return;
    if (AdsControl* control = self.Get())
      control->AtEndOfFrame([callBack, t, shown] { callBack(t, shown); });
    else
      callBack(t, shown);
  });
}

void AdsControl::TrackEvent(std::string_view eventName) {
  engine::AttributionEvent event;
  // The event name doubles as the metadata key. A name without an entry gives an empty token, and
  // the event is still handed on.
  event.token = GetMetadata(eventName);
  engine::Attribution::Current().TrackEvent(event);
}

void AdsControl::TrackEvent(std::string_view eventName, std::string_view param) {
  engine::AttributionEvent event;
  event.token = GetMetadata(eventName);
  event.partnerParameters.emplace_back("param", std::string(param));
  engine::Attribution::Current().TrackEvent(event);
}

void AdsControl::TrackAdRevenue(const std::string& /*adUnitId*/, const engine::AdInfo& info) {
  engine::AdRevenueRecord record;
  record.source = kRevenueSource;
  record.revenue = info.revenue;
  // The currency is fixed, so info.revenue is reported as US dollars whatever its source.
  record.currency = "USD";
  record.network = info.networkName;
  record.adUnit = info.adUnitId;
  record.placement = info.placement;
  engine::Attribution::Current().TrackAdRevenue(record);
}

void AdsControl::ShowAdsBannerWrap() {}
void AdsControl::HideAdsBannerWrap() {}

bool AdsControl::CheckLoadingScreen() const {
  const engine::Scene* scene = GetScene();
  // Like every lookup without includeInactive, this finds active objects only.
  return scene && scene->Find("Loading") != nullptr;
}

std::string AdsControl::GetMetadata(std::string_view key) const {
  return engine::Application::GetPlatform().GetMetadata(key);
}

bool AdsControl::GetMetadataBoolean(std::string_view key) const {
  return engine::Application::GetPlatform().GetMetadataBoolean(key);
}
