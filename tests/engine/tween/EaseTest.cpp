// Easing curves: pinned end points and the shapes the effects rely on.
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using engine::Ease;
using engine::EaseValue;

// Looping over the enum covers a newly added curve with no edit here. The comparison is exact, so
// a formula that only comes within rounding of 0 or 1 fails.
TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (int i = 0; i < engine::EnumCount<Ease>(); ++i) {
    const auto e = static_cast<Ease>(i);
    SCOPED_TRACE(std::string(engine::EnumName(e)));
    EXPECT_EQ(EaseValue(e, 0.0f), 0.0f);
    EXPECT_EQ(EaseValue(e, 1.0f), 1.0f);
    EXPECT_EQ(EaseValue(e, -0.5f), 0.0f);  // clamped
    EXPECT_EQ(EaseValue(e, 1.5f), 1.0f);
  }
}

TEST(EaseTest, MidpointsOfTheNamedCurves) {
  struct Case {
    Ease ease;
    float t, expected;
  };
  // Out curves mirror their In curve, 1 - In(1 - t): InQuart gives 0.5^4 = 0.0625, so OutQuart
  // gives 0.9375, and InBack's -0.0876975 becomes 1.0876975. InOutQuad at 0.25 is 2 * 0.25^2 =
  // 0.125.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},       {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f},     {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InQuart, 0.5f, 0.0625f},   {Ease::OutQuart, 0.5f, 0.9375f},   {Ease::InOutQuart, 0.5f, 0.5f},
      {Ease::InOutSine, 0.5f, 0.5f},    {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutBack, 0.5f, 1.0876975f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(engine::EnumName(c.ease)));
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f);
  }
}

TEST(EaseTest, BackInFirstPullsAwayThenArrives) {
  // The coin fly-in depends on this: it moves away from its target before accelerating in.
  float lowest = 1.0f;
  // Sampling in hundredths comes close enough to the dip, about -0.1 near t = 0.42, for the -0.09
  // bound.
  for (int i = 1; i < 100; ++i) lowest = std::min(lowest, EaseValue(Ease::InBack, i / 100.0f));
  EXPECT_LT(lowest, -0.09f);
  EXPECT_GT(EaseValue(Ease::InBack, 0.95f), 0.75f);
}
