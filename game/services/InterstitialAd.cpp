/*
 * Adds the request's type and callback to the shared full-screen cycle, with the type's enum name
 * as the placement.
 */
#include "game/services/InterstitialAd.h"

InterstitialAd::InterstitialAd()
    : FullScreenAdUnit({engine::AdFormat::Interstitial, "InterstitialAd", "event_ad_impression_inter",
                        "event_ad_click_inter", [] { return static_cast<FullScreenAdUnit*>(Existing()); }}) {}

void InterstitialAd::InitializeInterstitialAds(const std::string& id) { Initialize(id); }

void InterstitialAd::LoadInterstitial() { Load(); }

void InterstitialAd::CallShow(bool shown) {
  // A copy: the callback may make a new request, which replaces the stored one.
  if (Callback show = callBackAdsShow) show(requestInterstitial, shown);
}

void InterstitialAd::ShowAdsInterstitial(Constant::TypeInterstitial type, Callback callback) {
  // Both are stored before the show, since CallShow reads them when the outcome arrives, at once
  // or by a later event.
  requestInterstitial = type;
  callBackAdsShow = std::move(callback);
  if (ShowIfReady(std::string(engine::EnumName(type)))) return;
  CallShow(false);
  LoadInterstitial();
}
