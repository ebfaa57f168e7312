#pragma once
// What the rewarded and interstitial units share: one ad unit of a full-screen format that keeps an ad
// loaded (after start, after every close or failed display, and after every failed load with a back-off
// of 2, 4, 8, 16, 32 and then 64 s on game time), tracks displays and clicks under its own event names
// and hands revenue to AdsControl::TrackAdRevenue. A subclass keeps its request and callbacks and says
// how a finished show is reported (CallShow).
//
// The handlers are subscribed to the current ad network once, on the first initialization, and are
// dropped with the unit; the subclasses' ResetInstance (tests) therefore goes before a test's network.
// A retry scheduled before a reset reaches the unit that exists when it runs, if any.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ads/AdNetwork.h"
#include "engine/ads/AdTypes.h"
#include "engine/core/Event.h"

class FullScreenAdUnit {
 public:
  struct Kind {
    engine::AdFormat format;
    const char* logName;              // the first word of the unit's log lines
    const char* impressionEvent;      // tracked when an ad is displayed
    const char* clickEvent;           // tracked when an ad is clicked
    FullScreenAdUnit* (*existing)();  // the unit alive now, for a retry that runs later
  };

  explicit FullScreenAdUnit(Kind kind) : kind_(kind) {}
  virtual ~FullScreenAdUnit() = default;
  FullScreenAdUnit(const FullScreenAdUnit&) = delete;
  FullScreenAdUnit& operator=(const FullScreenAdUnit&) = delete;

  // Seconds before the load after the `retryAttempt`-th failure in a row: 2^min(6, retryAttempt).
  static double RetryDelay(int32_t retryAttempt);

  const std::string& AdUnitId() const { return adUnitId; }
  int32_t RetryAttempt() const { return retryAttempt; }

 protected:
  // Subscribes the handlers (once), stores the id and loads an ad.
  void Initialize(const std::string& id);
  void Load();
  // Shows a ready ad with `placement`: true. None ready: false, after starting the SDK again when it
  // is not initialized.
  bool ShowIfReady(const std::string& placement);
  // Reports the end of a show (true: the ad ran and was closed) to the stored request.
  virtual void CallShow(bool shown) = 0;
  // Further handlers of the format (the rewarded unit's reward), subscribed with the others.
  virtual void RegisterFormatHandlers(engine::AdNetwork::FormatEvents& events,
                                      std::vector<engine::ScopedConnection>& into);
  bool IsMine(const engine::AdInfo& info) const { return info.adUnitId == adUnitId; }

 private:
  void RegisterHandlers();
  void OnLoaded(const engine::AdInfo& info);
  void OnLoadFailed(const std::string& id, const engine::AdError& error);
  void OnDisplayFailed(const engine::AdInfo& info, const engine::AdError& error);
  void OnHidden(const engine::AdInfo& info);
  void Track(const engine::AdInfo& info, const char* event) const;

  Kind kind_;
  std::string adUnitId;
  int32_t retryAttempt = 0;
  std::vector<engine::ScopedConnection> connections_;
};
