#include "game/services/RewardedAd.h"

RewardedAd::RewardedAd()
    : FullScreenAdUnit({engine::AdFormat::Rewarded, "RewardedAd", "event_ad_impression_rewarded",
                        "event_ad_click_rewarded", [] { return static_cast<FullScreenAdUnit*>(Existing()); }}) {}

void RewardedAd::RegisterFormatHandlers(engine::AdNetwork::FormatEvents& events,
                                        std::vector<engine::ScopedConnection>& into) {
  // The connection goes into the base's list, so the reward handler is subscribed once and dropped
  // with the others.
  into.emplace_back(events.OnRewardReceived.Subscribe([this](const engine::AdInfo& i) { OnRewardReceived(i); }));
}

void RewardedAd::InitializeRewardedAds(const std::string& id) { Initialize(id); }

void RewardedAd::LoadRewardedAd() { Load(); }

void RewardedAd::ShowAdsRewared(Constant::TypeReward type, Callback rewarded, Callback shown) {
  requestRewarded = type;
  callBackAdsRewarded = std::move(rewarded);
  callBackAdsShow = std::move(shown);
  // Unlike the interstitial unit, a refusal asks for no load here; the shared unit loads after
  // start, close and failure.
  if (!ShowIfReady(std::string(engine::EnumName(type)))) CallShow(false);
}

void RewardedAd::CallShow(bool shown) {
  // A copy: the callback may make a new request, which replaces the stored one.
  if (Callback show = callBackAdsShow) show(requestRewarded, shown);
}

void RewardedAd::OnRewardReceived(const engine::AdInfo& info) {
  if (!IsMine(info)) return;
  // A copy: the callback may make a new request, which replaces the stored one.
  if (Callback rewarded = callBackAdsRewarded) rewarded(requestRewarded, true);
}
