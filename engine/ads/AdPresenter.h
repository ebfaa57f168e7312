#pragma once
// Puts a shown full-screen test ad in front of a person (the desktop's overlay). While a presenter is
// set, a shown ad stays up until the person closes it (TestAdNetwork::CloseShownAd); without one the
// ad runs by itself for its configured length, as in the headless host and the tests.
#include "engine/ads/AdTypes.h"

namespace engine {

class AdPresenter {
 public:
  virtual ~AdPresenter() = default;
  // The ad goes up; a rewarded ad earns its reward once `length` seconds have passed.
  virtual void Begin(const AdInfo& ad, double length) = 0;
  // Every network update while the ad is up, with the seconds since it began.
  virtual void Tick(double elapsed) = 0;
  // The ad was closed: take it down.
  virtual void End() = 0;
};

}  // namespace engine
