/*
 * Turns the ad network's banner events into calls on this unit and on AdsControl. Initialization
 * stores the id before the handlers go in, because each handler compares an event's id with it.
 * isInit is set last, and until then show, hide and destroy do nothing.
 */
#include "game/services/BannerAd.h"

#include "engine/ads/AdNetwork.h"
#include "game/services/AdsControl.h"

namespace {
constexpr engine::AdFormat kFormat = engine::AdFormat::Banner;
}  // namespace

void BannerAd::RegisterHandlers() {
  if (!connections_.empty()) return;
  auto& events = engine::AdNetwork::Current().Events(kFormat);
  // Compares with the id held when the event arrives, so a second initialization with another id
  // needs no new subscription.
  auto mine = [this](const engine::AdInfo& i) { return i.adUnitId == bannerAdUnitId; };
  connections_.emplace_back(events.OnLoaded.Subscribe([this, mine](const engine::AdInfo& i) {
    if (!mine(i)) return;
    AdsControl* control = AdsControl::Instance();
    // Without an AdsControl the banner is shown at once; one held back by the loading screen waits
    // for another ShowBanner call.
    if (!control || !control->CheckLoadingScreen()) ShowBanner();
  }));
  connections_.emplace_back(events.OnClicked.Subscribe([mine](const engine::AdInfo& i) {
    if (AdsControl* control = AdsControl::Instance(); control && mine(i)) control->TrackEvent("event_ad_click_banner");
  }));
  connections_.emplace_back(events.OnRevenuePaid.Subscribe([mine](const engine::AdInfo& i) {
    if (AdsControl* control = AdsControl::Instance(); control && mine(i)) control->TrackAdRevenue(i.adUnitId, i);
  }));
}

void BannerAd::InitializeBannerAds(const std::string& id) {
  bannerAdUnitId = id;
  engine::AdNetwork& network = engine::AdNetwork::Current();
  network.CreateBanner(bannerAdUnitId, engine::BannerPosition::BottomCenter);
  network.SetBannerBackgroundColor(bannerAdUnitId, engine::Color::White());
  RegisterHandlers();
  isInit = true;
}

void BannerAd::ShowBanner() {
  if (isInit) engine::AdNetwork::Current().ShowBanner(bannerAdUnitId);
}

void BannerAd::HideBanner() {
  if (isInit) engine::AdNetwork::Current().HideBanner(bannerAdUnitId);
}

void BannerAd::DestroyBanner() {
  if (isInit) engine::AdNetwork::Current().DestroyBanner(bannerAdUnitId);
}
