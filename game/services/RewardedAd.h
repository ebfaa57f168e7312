#pragma once
// The rewarded-ad unit: one lazily created instance, never destroyed while the game runs. It keeps an
// ad loaded (after start, after every close or failed display, and after every failed load with a
// back-off of 2, 4, 8, 16, 32 and then 64 s on game time) and runs one request at a time.
//
// Request (ShowAdsRewared): the type and both callbacks are stored, replacing earlier ones. An ad
// ready: it is shown. None: the SDK is started again when it is not initialized, and
// callBackAdsShow(type, false). While the ad runs: reward received -> callBackAdsRewarded(type, true);
// display failed -> callBackAdsShow(type, false) and a new load; hidden -> callBackAdsShow(type, true)
// and a new load; displayed and clicked are tracked; revenue goes to AdsControl::TrackAdRevenue.
// Callbacks run from the ad network's event, on the main thread.
//
// The unit's handlers are subscribed to the current ad network once, on the first initialization;
// ResetInstance (tests) drops them, so call it before a test's network goes away.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/ads/AdTypes.h"
#include "engine/core/Event.h"
#include "game/data/Constant.h"

class RewardedAd {
 public:
  using Callback = std::function<void(Constant::TypeReward, bool)>;

  static RewardedAd& Instance();
  // The instance if one was created, else nullptr.
  static RewardedAd* Existing();
  static void ResetInstance();

  // Subscribes the handlers (once), stores the id and loads an ad.
  void InitializeRewardedAds(const std::string& adUnitId);
  void ShowAdsRewared(Constant::TypeReward type, Callback callBackAdsRewarded, Callback callBackAdsShow);
  void LoadRewardedAd();

  // Seconds before the load after the `retryAttempt`-th failure in a row: 2^min(6, retryAttempt).
  static double RetryDelay(int32_t retryAttempt);

  const std::string& AdUnitId() const { return adUnitId; }
  int32_t RetryAttempt() const { return retryAttempt; }
  Constant::TypeReward RequestRewarded() const { return requestRewarded; }

 private:
  void RegisterHandlers();
  void CallShow(bool shown);
  void OnLoaded(const engine::AdInfo& info);
  void OnLoadFailed(const std::string& adUnitId, const engine::AdError& error);
  void OnDisplayed(const engine::AdInfo& info);
  void OnDisplayFailed(const engine::AdInfo& info, const engine::AdError& error);
  void OnClicked(const engine::AdInfo& info);
  void OnHidden(const engine::AdInfo& info);
  void OnRevenuePaid(const engine::AdInfo& info);
  void OnRewardReceived(const engine::AdInfo& info);

  std::string adUnitId;
  int32_t retryAttempt = 0;
  Callback callBackAdsRewarded;
  Callback callBackAdsShow;
  Constant::TypeReward requestRewarded = Constant::TypeReward::NONE;
  std::vector<engine::ScopedConnection> connections_;
};
