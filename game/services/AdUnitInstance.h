#pragma once
// The one unit of an ad format (RewardedAd, InterstitialAd, AppOpenAd, BannerAd derive from this with
// their own class): made on first use and kept in the engine context, so each run of a host, and
// each test, starts without one. ResetInstance drops it with its handlers.
#include <memory>

#include "engine/core/EngineContext.h"

template <class Unit>
class AdUnitInstance {
 public:
  static Unit& Instance() {
    std::unique_ptr<Unit>& unit = Slot();
    if (!unit) unit = std::make_unique<Unit>();
    return *unit;
  }
  // The unit if one was made, else nullptr.
  static Unit* Existing() { return Slot().get(); }
  static void ResetInstance() { Slot().reset(); }

 private:
  struct Holder {
    std::unique_ptr<Unit> unit;
  };
  static std::unique_ptr<Unit>& Slot() { return engine::EngineContext::Current().Get<Holder>().unit; }
};
