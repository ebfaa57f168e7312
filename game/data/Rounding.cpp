#include "game/data/Rounding.h"

#include <cmath>

double Rounding::HalfEven(double x) {
  if (!std::isfinite(x)) return x;
  const double floor = std::floor(x);
  // Exact: x and its floor are within 1 of each other, so the difference needs no rounding.
  const double diff = x - floor;
  if (diff > 0.5) return floor + 1.0;
  if (diff < 0.5) return floor;
  return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}
