#pragma once
// The game's one entry point to advertising and attribution. Starts the attribution layer when
// created and the ad SDK on its first frame, keeps one rewarded and one interstitial ad loaded (through
// the units RewardedAd and InterstitialAd), shows a rewarded ad on request and reports the outcome,
// and forwards impressions, clicks and revenue to attribution.
//
// Rewarded contract (ShowAdsRewards), which every reward button relies on; `type` is always the
// requested kind:
//   1. no ad ready, or it fails to display: callBackShow(type, false) and the toast "Ad is not
//      ready"; no reward follows;
//   2. the reward was earned: callBack(type, true), at the end of the frame in which the SDK said so;
//   3. the ad closed (with or without reward): callBackShow(type, true);
//   4. callBack is never called with false: an ad closed early simply brings no callBack, so
//      callers also release their guard when the game regains focus;
//   5. with isShowAds false: callBackShow(type, true), then callBack(type, true), at once, no toast.
// A new request replaces the callbacks of an unfinished one.
//
// Creation: a second AdsControl destroys its own object (the first stays the instance). Our engine
// runs one scene for the whole game, so "surviving scene changes" needs nothing more.
//
// Manifest metadata keys (engine::Platform): kAttributionAppTokenKey, kAttributionProductionKey,
// kAdSdkKey, kRewardedUnitKey, kInterstitialUnitKey, kBannerUnitKey, kAppOpenUnitKey, and one entry
// per attribution event whose key is the event's name ("event_first_open", ...) and whose value is
// its token. A missing entry reads empty (strings) or false (booleans). The app token is never logged.
#include <functional>
#include <string>
#include <string_view>

#include "engine/ads/AdTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Reflection.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/Sequence.h"
#include "game/data/Constant.h"

class AdsControl : public engine::Component {
  ENGINE_REFLECT(AdsControl)

 public:
  using RewardCallback = std::function<void(Constant::TypeReward, bool)>;
  using InterstitialCallback = std::function<void(Constant::TypeInterstitial, bool)>;

  static constexpr const char* kAttributionAppTokenKey = "attribution_app_token";
  static constexpr const char* kAttributionProductionKey = "attribution_production";
  static constexpr const char* kAdSdkKey = "ad_sdk_key";
  static constexpr const char* kRewardedUnitKey = "ad_unit_rewarded";
  static constexpr const char* kInterstitialUnitKey = "ad_unit_interstitial";
  static constexpr const char* kBannerUnitKey = "ad_unit_banner";
  static constexpr const char* kAppOpenUnitKey = "ad_unit_app_open";
  // The attribution layer's source identifier for revenue reported by our mediation layer.
  static constexpr const char* kRevenueSource = "local_mediation";
  static constexpr const char* kNotReadyToast = "Ad is not ready";

  static AdsControl* Instance() { return instance.Get(); }

  // Becomes the instance (or destroys its object when there is one), starts attribution and sends
  // "event_first_open".
  void OnCreated() override;
  // Starts the ad SDK when isShowAds.
  void OnFirstUpdate() override;

  void ShowAdsRewards(Constant::TypeReward typeReward, RewardCallback callBack, RewardCallback callBackShow);
  // callBack(type, shown) once, at the end of the frame in which the outcome is known; at once with
  // isShowAds false. forceShow has no effect.
  void ShowAdsInterstitial(Constant::TypeInterstitial type, bool forceShow, InterstitialCallback callBack);

  // Registers the initialized handler (once), enables verbose logging, sets the SDK key and asks
  // the SDK to initialize; once it is, the interstitial and rewarded units are initialized.
  void InitializeAds();
  // Creates the banner when isUseBanner and initializes the rewarded unit. No game flow calls it.
  void LoadAds();

  void TrackEvent(std::string_view eventName);
  // Adds the partner parameter "param".
  void TrackEvent(std::string_view eventName, std::string_view param);
  void TrackAdRevenue(const std::string& adUnitId, const engine::AdInfo& info);

  // The host activity's banner methods exist only on phones: nothing here.
  void ShowAdsBannerWrap();
  void HideAdsBannerWrap();
  // A scene object named "Loading" exists and is active.
  bool CheckLoadingScreen() const;

  std::string GetMetadata(std::string_view key) const;
  bool GetMetadataBoolean(std::string_view key) const;

  bool IsShowAds() const { return isShowAds; }
  void SetIsShowAds(bool v) { isShowAds = v; }
  bool IsUseBanner() const { return isUseBanner; }
  void SetIsUseBanner(bool v) { isUseBanner = v; }

 private:
  static engine::SceneSingleton<AdsControl> instance;

  void SdkInitializedHandler();
  // Calls `fn` at the end of this frame (at once when this control cannot run sequences).
  void AtEndOfFrame(std::function<void()> fn);
  static engine::Sequence EndOfFrameCall(std::function<void()> fn);

  bool isShowAds = true;
  bool isUseBanner = true;
  bool sdkHandlerRegistered_ = false;
};
