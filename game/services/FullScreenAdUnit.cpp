/*
 * Runs a load, show and reload cycle for one ad format, driven by the ad network's events.
 * Initialize subscribes and starts the first load; a closed or failed display reports through
 * CallShow and then loads the next ad. A failed load instead raises retryAttempt, which sets the
 * delay of a load scheduled on AdsControl, and a successful load puts it back to 0. Events
 * carrying another unit's id are ignored.
 */
#include "game/services/FullScreenAdUnit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/services/AdsControl.h"

// The clamp keeps the exponent within 0 to 6: attempt 3 gives 8 s, attempts 6 and 9 both give 64
// s, and 0 or less gives 1 s.
double FullScreenAdUnit::RetryDelay(int32_t retryAttempt) {
  return std::pow(2.0, static_cast<double>(std::min<int32_t>(6, std::max<int32_t>(0, retryAttempt))));
}

void FullScreenAdUnit::RegisterHandlers() {
  if (!connections_.empty()) return;
  auto& events = engine::AdNetwork::Current().Events(kind_.format);
  connections_.emplace_back(events.OnLoaded.Subscribe([this](const engine::AdInfo& i) { OnLoaded(i); }));
  connections_.emplace_back(
      events.OnLoadFailed.Subscribe([this](const std::string& id, const engine::AdError& e) { OnLoadFailed(id, e); }));
  connections_.emplace_back(
      events.OnDisplayed.Subscribe([this](const engine::AdInfo& i) { Track(i, kind_.impressionEvent); }));
  connections_.emplace_back(events.OnDisplayFailed.Subscribe(
      [this](const engine::AdInfo& i, const engine::AdError& e) { OnDisplayFailed(i, e); }));
  connections_.emplace_back(
      events.OnClicked.Subscribe([this](const engine::AdInfo& i) { Track(i, kind_.clickEvent); }));
  connections_.emplace_back(events.OnHidden.Subscribe([this](const engine::AdInfo& i) { OnHidden(i); }));
  connections_.emplace_back(events.OnRevenuePaid.Subscribe([this](const engine::AdInfo& i) {
    if (AdsControl* control = AdsControl::Instance(); control && IsMine(i)) control->TrackAdRevenue(i.adUnitId, i);
  }));
  // Reaches the subclass's override because this runs from Initialize, after construction has
  // finished.
  RegisterFormatHandlers(events, connections_);
}

void FullScreenAdUnit::RegisterFormatHandlers(engine::AdNetwork::FormatEvents&,
                                              std::vector<engine::ScopedConnection>&) {}

void FullScreenAdUnit::Initialize(const std::string& id) {
  // The handlers go in before the load, so its outcome cannot be missed.
  RegisterHandlers();
  adUnitId = id;
  Load();
}

void FullScreenAdUnit::Load() { engine::AdNetwork::Current().LoadAd(kind_.format, adUnitId); }

bool FullScreenAdUnit::ShowIfReady(const std::string& placement) {
  engine::AdNetwork& network = engine::AdNetwork::Current();
  if (network.IsAdReady(kind_.format, adUnitId)) {
    network.ShowAd(kind_.format, adUnitId, placement);
    return true;
  }
  // Even when this starts the SDK the answer is false, so the caller reports the request as not
  // shown.
  if (!network.IsInitialized())
    if (AdsControl* control = AdsControl::Instance()) control->InitializeAds();
  return false;
}

void FullScreenAdUnit::OnLoaded(const engine::AdInfo& info) {
  if (!IsMine(info)) return;
  engine::LogInfo(std::string(kind_.logName) + " - loaded " + info.adUnitId);
  retryAttempt = 0;
}

void FullScreenAdUnit::OnLoadFailed(const std::string& id, const engine::AdError& error) {
  if (id != adUnitId) return;
  ++retryAttempt;
  const double delay = RetryDelay(retryAttempt);
  engine::LogInfo(std::string(kind_.logName) + " - load failed (" + error.message + "); retry " +
                  std::to_string(retryAttempt) + " in " + std::to_string(static_cast<int>(delay)) + " s");
  AdsControl* control = AdsControl::Instance();
  // Without an AdsControl no retry is scheduled, though the failure stays counted.
  if (!control) return;
  // Captures only the function pointer, not this: the unit may be gone by the time the delay ends.
  control->Schedule(delay, [existing = kind_.existing] {
    if (FullScreenAdUnit* unit = existing()) unit->Load();
  });
}

void FullScreenAdUnit::OnDisplayFailed(const engine::AdInfo& info, const engine::AdError& error) {
  if (!IsMine(info)) return;
  engine::LogInfo(std::string(kind_.logName) + " - display failed: " + error.message);
  CallShow(false);
  Load();
}

void FullScreenAdUnit::OnHidden(const engine::AdInfo& info) {
  if (!IsMine(info)) return;
  CallShow(true);
  Load();
}

void FullScreenAdUnit::Track(const engine::AdInfo& info, const char* event) const {
  if (AdsControl* control = AdsControl::Instance(); control && IsMine(info)) control->TrackEvent(event);
}
