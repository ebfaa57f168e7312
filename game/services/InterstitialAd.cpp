#include "game/services/InterstitialAd.h"

#include <memory>

#include "engine/ads/AdNetwork.h"
#include "engine/core/Log.h"
#include "game/services/AdsControl.h"
#include "game/services/RewardedAd.h"

namespace {
std::unique_ptr<InterstitialAd>& Slot() {
  static std::unique_ptr<InterstitialAd> unit;
  return unit;
}
constexpr engine::AdFormat kFormat = engine::AdFormat::Interstitial;
}  // namespace

InterstitialAd& InterstitialAd::Instance() {
  if (!Slot()) Slot() = std::make_unique<InterstitialAd>();
  return *Slot();
}

InterstitialAd* InterstitialAd::Existing() { return Slot().get(); }
void InterstitialAd::ResetInstance() { Slot().reset(); }

void InterstitialAd::RegisterHandlers() {
  if (!connections_.empty()) return;
  auto& events = engine::AdNetwork::Current().Events(kFormat);
  auto mine = [this](const engine::AdInfo& i) { return i.adUnitId == adUnitId; };
  connections_.emplace_back(events.OnLoaded.Subscribe([this, mine](const engine::AdInfo& i) {
    if (mine(i)) retryAttempt = 0;
  }));
  connections_.emplace_back(events.OnLoadFailed.Subscribe([this](const std::string& id, const engine::AdError& e) {
    if (id != adUnitId) return;
    ++retryAttempt;
    const double delay = RewardedAd::RetryDelay(retryAttempt);
    engine::LogInfo("InterstitialAd - load failed (" + e.message + "); retry in " +
                    std::to_string(static_cast<int>(delay)) + " s");
    if (AdsControl* control = AdsControl::Instance())
      control->Schedule(delay, [] {
        if (InterstitialAd* unit = InterstitialAd::Existing()) unit->LoadInterstitial();
      });
  }));
  connections_.emplace_back(events.OnDisplayed.Subscribe([mine](const engine::AdInfo& i) {
    if (AdsControl* control = AdsControl::Instance(); control && mine(i)) control->TrackEvent("event_ad_impression_inter");
  }));
  connections_.emplace_back(
      events.OnDisplayFailed.Subscribe([this, mine](const engine::AdInfo& i, const engine::AdError& e) {
        if (!mine(i)) return;
        engine::LogInfo("InterstitialAd - display failed: " + e.message);
        CallShow(false);
        LoadInterstitial();
      }));
  connections_.emplace_back(events.OnClicked.Subscribe([mine](const engine::AdInfo& i) {
    if (AdsControl* control = AdsControl::Instance(); control && mine(i)) control->TrackEvent("event_ad_click_inter");
  }));
  connections_.emplace_back(events.OnHidden.Subscribe([this, mine](const engine::AdInfo& i) {
    if (!mine(i)) return;
    CallShow(true);
    LoadInterstitial();
  }));
  connections_.emplace_back(events.OnRevenuePaid.Subscribe([mine](const engine::AdInfo& i) {
    if (AdsControl* control = AdsControl::Instance(); control && mine(i)) control->TrackAdRevenue(i.adUnitId, i);
  }));
}

void InterstitialAd::InitializeInterstitialAds(const std::string& id) {
  RegisterHandlers();
  adUnitId = id;
  LoadInterstitial();
}

void InterstitialAd::LoadInterstitial() { engine::AdNetwork::Current().LoadAd(kFormat, adUnitId); }

void InterstitialAd::CallShow(bool shown) {
  // A copy: the callback may make a new request, which replaces the stored one.
  if (Callback show = callBackAdsShow) show(requestInterstitial, shown);
}

void InterstitialAd::ShowAdsInterstitial(Constant::TypeInterstitial type, Callback callback) {
  requestInterstitial = type;
  callBackAdsShow = std::move(callback);
  engine::AdNetwork& network = engine::AdNetwork::Current();
  if (network.IsAdReady(kFormat, adUnitId)) {
    network.ShowAd(kFormat, adUnitId, std::string(engine::EnumName(type)));
    return;
  }
  if (!network.IsInitialized())
    if (AdsControl* control = AdsControl::Instance()) control->InitializeAds();
  CallShow(false);
  LoadInterstitial();
}
