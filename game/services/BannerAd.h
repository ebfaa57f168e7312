#pragma once
// The banner unit: one lazily created instance. InitializeBannerAds(id) stores the id, creates the
// banner at the bottom centre with an opaque white background, subscribes its handlers (once) and
// sets isInit. Loaded -> the banner is shown unless the loading screen is up; clicked is tracked;
// revenue goes to AdsControl::TrackAdRevenue; load failures, expanding and collapsing change nothing.
// ShowBanner, HideBanner and DestroyBanner act only once isInit is set. No game flow creates one.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/services/AdUnitInstance.h"

class BannerAd : public AdUnitInstance<BannerAd> {
 public:
  void InitializeBannerAds(const std::string& adUnitId);
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();

  const std::string& BannerAdUnitId() const { return bannerAdUnitId; }
  bool IsInit() const { return isInit; }

 private:
  void RegisterHandlers();

  std::string bannerAdUnitId;
  bool isInit = false;
  std::vector<engine::ScopedConnection> connections_;
};
