#pragma once
// The app-open unit: one lazily created instance. A failed load is logged and not retried.
// ShowAdOpen(callback): the callback is stored; an ad ready is shown, otherwise callback(false) and a
// new load. Display failed -> false and a load; hidden -> true and a load; displayed and clicked are
// tracked; revenue goes to AdsControl::TrackAdRevenue. No game flow shows one.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/services/AdUnitInstance.h"

class AppOpenAd : public AdUnitInstance<AppOpenAd> {
 public:
  using Callback = std::function<void(bool)>;

  void InitializeOpenAds(const std::string& adUnitId);
  void LoadAds();
  void ShowAdOpen(Callback callBackAdsShow);

  const std::string& OpenAdUnitId() const { return openAdUnitId; }

 private:
  void RegisterHandlers();
  void CallShow(bool shown);

  std::string openAdUnitId;
  Callback callBackAdsShow;
  std::vector<engine::ScopedConnection> connections_;
};
