/*
 * Maps linear progress to eased progress with pure functions that share no state. EaseValue
 * settles both ends itself, so Curve and its OutBounce helper see only t strictly between 0 and 1.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kBack = 1.70158f;  // the usual overshoot (about 10 %)
// Each half of InOutBack is scaled to half height, which would halve the dip; the larger constant
// (about 2.595) brings it back to about 10 %.
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas that meet at height 1. Since n = d * d, the first reaches 1 at t = 1 / d; at that
// point the second gives 0.25 + 0.75 = 1, so there is no jump.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float Curve(Ease ease, float t) {
  constexpr float pi = std::numbers::pi_v<float>;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * pi / 2);
    case Ease::OutSine: return std::sin(t * pi / 2);
    case Ease::InOutSine: return -(std::cos(pi * t) - 1.0f) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
    // The In-Out power curves scale by 2^(power - 1) so both halves meet at 0.5; here t = 0.25
    // gives 0.125 and t = 0.75 gives 0.875.
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1.0f - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1.0f - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1.0f - std::pow(1.0f - t, 4.0f);
    case Ease::InOutQuart: return t < 0.5f ? 8 * t * t * t * t : 1.0f - std::pow(-2 * t + 2, 4.0f) / 2;
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: return 1.0f - std::pow(1.0f - t, 5.0f);
    case Ease::InOutQuint: return t < 0.5f ? 16 * t * t * t * t * t : 1.0f - std::pow(-2 * t + 2, 5.0f) / 2;
    case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo: return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2.0f - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      const float u = t - 1.0f;
      // InBack mirrored: 1 - InBack(1 - t), with u negative.
      return 1.0f + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack:
      return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                      : (std::pow(2 * t - 2, 2.0f) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
    case Ease::OutBounce: return OutBounce(t);
  }
  // A value outside the enum's names falls back to linear.
  return t;
}

}  // namespace

// The negated first test also catches NaN, which fails every ordered comparison, and returns 0 for
// it.
float EaseValue(Ease ease, float t) {
  // The end points are pinned: the exponential curves and float rounding would otherwise leave a tween a
  // hair short of its target, and a finished tween must sit exactly on it.
  if (!(t > 0.0f)) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  return Curve(ease, t);
}

}  // namespace engine
