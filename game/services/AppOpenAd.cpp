/*
 * Loads and shows the app-open ad and reports the result to one stored callback. InitializeOpenAds
 * subscribes to the network's events, stores the unit id and requests the first ad. After an ad is
 * hidden or fails to display, the callback runs and the next ad is requested.
 */
#include "game/services/AppOpenAd.h"

#include "engine/ads/AdNetwork.h"
#include "engine/core/Log.h"
#include "game/services/AdsControl.h"

namespace {
constexpr engine::AdFormat kFormat = engine::AdFormat::AppOpen;
}  // namespace

void AppOpenAd::RegisterHandlers() {
  // Repeated initialization keeps the first set of subscriptions, so no event is handled twice.
  if (!connections_.empty()) return;
  auto& events = engine::AdNetwork::Current().Events(kFormat);
  // Reads the id when the event arrives, so a later InitializeOpenAds with another id needs no new
  // subscriptions.
  auto mine = [this](const engine::AdInfo& i) { return i.adUnitId == openAdUnitId; };
  connections_.emplace_back(events.OnLoadFailed.Subscribe([this](const std::string& id, const engine::AdError& e) {
    if (id == openAdUnitId) engine::LogInfo("AppOpenAd - load failed: " + e.message);
  }));
  connections_.emplace_back(events.OnDisplayed.Subscribe([mine](const engine::AdInfo& i) {
    if (AdsControl* control = AdsControl::Instance(); control && mine(i))
      control->TrackEvent("event_ad_impression_open");
  }));
  connections_.emplace_back(
      events.OnDisplayFailed.Subscribe([this, mine](const engine::AdInfo& i, const engine::AdError&) {
        if (!mine(i)) return;
        CallShow(false);
        LoadAds();
      }));
  connections_.emplace_back(events.OnClicked.Subscribe([mine](const engine::AdInfo& i) {
    if (AdsControl* control = AdsControl::Instance(); control && mine(i)) control->TrackEvent("event_ad_click_open");
  }));
  connections_.emplace_back(events.OnHidden.Subscribe([this, mine](const engine::AdInfo& i) {
    if (!mine(i)) return;
    CallShow(true);
    LoadAds();
  }));
  connections_.emplace_back(events.OnRevenuePaid.Subscribe([mine](const engine::AdInfo& i) {
    if (AdsControl* control = AdsControl::Instance(); control && mine(i)) control->TrackAdRevenue(i.adUnitId, i);
  }));
}

void AppOpenAd::InitializeOpenAds(const std::string& id) {
  RegisterHandlers();
  openAdUnitId = id;
  LoadAds();
}

void AppOpenAd::LoadAds() { engine::AdNetwork::Current().LoadAd(kFormat, openAdUnitId); }

void AppOpenAd::CallShow(bool shown) {
  // Calls a copy, because the callback may call ShowAdOpen and replace the stored function while
  // it is running.
  if (Callback show = callBackAdsShow) show(shown);
}

void AppOpenAd::ShowAdOpen(Callback callback) {
  callBackAdsShow = std::move(callback);
  engine::AdNetwork& network = engine::AdNetwork::Current();
  if (network.IsAdReady(kFormat, openAdUnitId)) {
    network.ShowAd(kFormat, openAdUnitId, "OPEN_APP");
    return;
  }
  // Without a ready ad the caller hears false at once, and the load serves a later request.
  CallShow(false);
  LoadAds();
}
