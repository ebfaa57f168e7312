#include "game/services/RewardedAd.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/ads/AdNetwork.h"
#include "engine/core/Log.h"
#include "game/services/AdsControl.h"

namespace {
std::unique_ptr<RewardedAd>& Slot() {
  static std::unique_ptr<RewardedAd> unit;
  return unit;
}
constexpr engine::AdFormat kFormat = engine::AdFormat::Rewarded;
}  // namespace

RewardedAd& RewardedAd::Instance() {
  if (!Slot()) Slot() = std::make_unique<RewardedAd>();
  return *Slot();
}

RewardedAd* RewardedAd::Existing() { return Slot().get(); }
void RewardedAd::ResetInstance() { Slot().reset(); }

double RewardedAd::RetryDelay(int32_t retryAttempt) {
  return std::pow(2.0, static_cast<double>(std::min<int32_t>(6, std::max<int32_t>(0, retryAttempt))));
}

void RewardedAd::RegisterHandlers() {
  if (!connections_.empty()) return;
  auto& events = engine::AdNetwork::Current().Events(kFormat);
  connections_.emplace_back(events.OnLoaded.Subscribe([this](const engine::AdInfo& i) { OnLoaded(i); }));
  connections_.emplace_back(events.OnLoadFailed.Subscribe(
      [this](const std::string& id, const engine::AdError& e) { OnLoadFailed(id, e); }));
  connections_.emplace_back(events.OnDisplayed.Subscribe([this](const engine::AdInfo& i) { OnDisplayed(i); }));
  connections_.emplace_back(events.OnDisplayFailed.Subscribe(
      [this](const engine::AdInfo& i, const engine::AdError& e) { OnDisplayFailed(i, e); }));
  connections_.emplace_back(events.OnClicked.Subscribe([this](const engine::AdInfo& i) { OnClicked(i); }));
  connections_.emplace_back(events.OnHidden.Subscribe([this](const engine::AdInfo& i) { OnHidden(i); }));
  connections_.emplace_back(events.OnRevenuePaid.Subscribe([this](const engine::AdInfo& i) { OnRevenuePaid(i); }));
  connections_.emplace_back(
      events.OnRewardReceived.Subscribe([this](const engine::AdInfo& i) { OnRewardReceived(i); }));
}

void RewardedAd::InitializeRewardedAds(const std::string& id) {
  RegisterHandlers();
  adUnitId = id;
  LoadRewardedAd();
}

void RewardedAd::LoadRewardedAd() { engine::AdNetwork::Current().LoadAd(kFormat, adUnitId); }

void RewardedAd::ShowAdsRewared(Constant::TypeReward type, Callback rewarded, Callback shown) {
  requestRewarded = type;
  callBackAdsRewarded = std::move(rewarded);
  callBackAdsShow = std::move(shown);
  engine::AdNetwork& network = engine::AdNetwork::Current();
  if (network.IsAdReady(kFormat, adUnitId)) {
    network.ShowAd(kFormat, adUnitId, std::string(engine::EnumName(type)));
    return;
  }
  if (!network.IsInitialized())
    if (AdsControl* control = AdsControl::Instance()) control->InitializeAds();
  CallShow(false);
}

void RewardedAd::CallShow(bool shown) {
  // A copy: the callback may make a new request, which replaces the stored one.
  if (Callback show = callBackAdsShow) show(requestRewarded, shown);
}

void RewardedAd::OnLoaded(const engine::AdInfo& info) {
  if (info.adUnitId != adUnitId) return;
  engine::LogInfo("RewardedAd - loaded " + info.adUnitId);
  retryAttempt = 0;
}

void RewardedAd::OnLoadFailed(const std::string& id, const engine::AdError& error) {
  if (id != adUnitId) return;
  ++retryAttempt;
  const double delay = RetryDelay(retryAttempt);
  engine::LogInfo("RewardedAd - load failed (" + error.message + "); retry " + std::to_string(retryAttempt) +
                  " in " + std::to_string(static_cast<int>(delay)) + " s");
  AdsControl* control = AdsControl::Instance();
  if (!control) return;
  control->Schedule(delay, [] {
    if (RewardedAd* unit = RewardedAd::Existing()) unit->LoadRewardedAd();
  });
}

void RewardedAd::OnDisplayed(const engine::AdInfo& info) {
  if (info.adUnitId != adUnitId) return;
  if (AdsControl* control = AdsControl::Instance()) control->TrackEvent("event_ad_impression_rewarded");
}

void RewardedAd::OnDisplayFailed(const engine::AdInfo& info, const engine::AdError& error) {
  if (info.adUnitId != adUnitId) return;
  engine::LogInfo("RewardedAd - display failed: " + error.message);
  CallShow(false);
  LoadRewardedAd();
}

void RewardedAd::OnClicked(const engine::AdInfo& info) {
  if (info.adUnitId != adUnitId) return;
  if (AdsControl* control = AdsControl::Instance()) control->TrackEvent("event_ad_click_rewarded");
}

void RewardedAd::OnHidden(const engine::AdInfo& info) {
  if (info.adUnitId != adUnitId) return;
  CallShow(true);
  LoadRewardedAd();
}

void RewardedAd::OnRevenuePaid(const engine::AdInfo& info) {
  if (info.adUnitId != adUnitId) return;
  if (AdsControl* control = AdsControl::Instance()) control->TrackAdRevenue(info.adUnitId, info);
}

void RewardedAd::OnRewardReceived(const engine::AdInfo& info) {
  if (info.adUnitId != adUnitId) return;
  // A copy: the callback may make a new request, which replaces the stored one.
  if (Callback rewarded = callBackAdsRewarded) rewarded(requestRewarded, true);
}
