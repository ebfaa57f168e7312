#pragma once
// The interstitial unit: one lazily created instance. Loading, retries and tracking as every
// full-screen unit (FullScreenAdUnit); it runs one request at a time. Request (ShowAdsInterstitial):
// the type and callback are stored; an ad ready is shown; otherwise the SDK is started again when it
// is not initialized, callBackAdsShow(type, false) and a new load. Display failed -> false and a new
// load; hidden -> true and a new load.
// ResetInstance (tests) drops the handlers; call it before a test's network goes away.
#include <functional>
#include <string>

#include "game/data/Constant.h"
#include "game/services/AdUnitInstance.h"
#include "game/services/FullScreenAdUnit.h"

class InterstitialAd : public FullScreenAdUnit, public AdUnitInstance<InterstitialAd> {
 public:
  using Callback = std::function<void(Constant::TypeInterstitial, bool)>;

  InterstitialAd();

  void InitializeInterstitialAds(const std::string& adUnitId);
  void ShowAdsInterstitial(Constant::TypeInterstitial type, Callback callBackAdsShow);
  void LoadInterstitial();

  Constant::TypeInterstitial RequestInterstitial() const { return requestInterstitial; }

 private:
  void CallShow(bool shown) override;

  Callback callBackAdsShow;
  Constant::TypeInterstitial requestInterstitial = Constant::TypeInterstitial::NONE;
};
