#pragma once
// The rewarded-ad unit: one lazily created instance, never destroyed while the game runs. Loading,
// retries and tracking as every full-screen unit (FullScreenAdUnit); it runs one request at a time.
//
// Request (ShowAdsRewared): the type and both callbacks are stored, replacing earlier ones. An ad
// ready: it is shown. None: the SDK is started again when it is not initialized, and
// callBackAdsShow(type, false). While the ad runs: reward received -> callBackAdsRewarded(type, true);
// display failed -> callBackAdsShow(type, false) and a new load; hidden -> callBackAdsShow(type, true)
// and a new load. Callbacks run from the ad network's event, on the main thread.
//
// ResetInstance (tests) drops the unit's handlers, so call it before a test's network goes away.
#include <functional>
#include <string>
#include <vector>

#include "game/data/Constant.h"
#include "game/services/AdUnitInstance.h"
#include "game/services/FullScreenAdUnit.h"

class RewardedAd : public FullScreenAdUnit, public AdUnitInstance<RewardedAd> {
 public:
  using Callback = std::function<void(Constant::TypeReward, bool)>;

  RewardedAd();

  // Subscribes the handlers (once), stores the id and loads an ad.
  void InitializeRewardedAds(const std::string& adUnitId);
  void ShowAdsRewared(Constant::TypeReward type, Callback callBackAdsRewarded, Callback callBackAdsShow);
  void LoadRewardedAd();

  Constant::TypeReward RequestRewarded() const { return requestRewarded; }

 private:
  void CallShow(bool shown) override;
  void RegisterFormatHandlers(engine::AdNetwork::FormatEvents& events,
                              std::vector<engine::ScopedConnection>& into) override;
  void OnRewardReceived(const engine::AdInfo& info);

  Callback callBackAdsRewarded;
  Callback callBackAdsShow;
  Constant::TypeReward requestRewarded = Constant::TypeReward::NONE;
};
