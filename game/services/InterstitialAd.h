#pragma once
// The interstitial unit: one lazily created instance. Loads with the same back-off as RewardedAd and
// runs one request at a time. Request (ShowAdsInterstitial): the type and callback are stored; an ad
// ready is shown; otherwise the SDK is started again when it is not initialized, callBackAdsShow(type,
// false) and a new load. Display failed -> false and a new load; hidden -> true and a new load;
// displayed and clicked are tracked; revenue goes to AdsControl::TrackAdRevenue.
// ResetInstance (tests) drops the handlers; call it before a test's network goes away.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/ads/AdTypes.h"
#include "engine/core/Event.h"
#include "game/data/Constant.h"

class InterstitialAd {
 public:
  using Callback = std::function<void(Constant::TypeInterstitial, bool)>;

  static InterstitialAd& Instance();
  static InterstitialAd* Existing();
  static void ResetInstance();

  void InitializeInterstitialAds(const std::string& adUnitId);
  void ShowAdsInterstitial(Constant::TypeInterstitial type, Callback callBackAdsShow);
  void LoadInterstitial();

  const std::string& AdUnitId() const { return adUnitId; }
  int32_t RetryAttempt() const { return retryAttempt; }
  Constant::TypeInterstitial RequestInterstitial() const { return requestInterstitial; }

 private:
  void RegisterHandlers();
  void CallShow(bool shown);

  std::string adUnitId;
  int32_t retryAttempt = 0;
  Callback callBackAdsShow;
  Constant::TypeInterstitial requestInterstitial = Constant::TypeInterstitial::NONE;
  std::vector<engine::ScopedConnection> connections_;
};
