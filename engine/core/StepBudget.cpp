#include "engine/core/StepBudget.h"

#include <cmath>

namespace engine {

int StepBudget::Advance(double realDelta) {
  if (!(realDelta > 0.0)) return 0;  // also NaN: a clock that stood still or went back
  if (realDelta > maxGap_) {
    budget_ = 0.0;
    return 1;
  }
  budget_ += realDelta;
  const int steps = static_cast<int>(std::floor(budget_ / step_ + 0.5));
  if (steps > maxSteps_) {
    budget_ = 0.0;
    return maxSteps_;
  }
  budget_ -= steps * step_;
  return steps;
}

}  // namespace engine
