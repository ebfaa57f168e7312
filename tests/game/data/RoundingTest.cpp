// The economy's rounding: nearest whole number, exact halves to the even neighbour.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/data/Rounding.h"

namespace {

TEST(RoundingTest, HalvesGoToTheEvenNeighbourEverythingElseToTheNearest) {
  struct Case {
    double in, out;
  };
  // 4503599627370495.5 lies just below 2^52, where a double can still hold a half, and its even
  // neighbour is the upper one. The literal 9007199254740993.0, 2^53 + 1, has no double of its
  // own, so both columns hold 9007199254740992.
  const Case cases[] = {{2.5, 2},
                        {3.5, 4},
                        {-2.5, -2},
                        {-3.5, -4},
                        {0.5, 0},
                        {-0.5, 0},
                        {12.5, 12},
                        {13.5, 14},
                        {2.4999999, 2},
                        {2.5000001, 3},
                        {10.8000004291, 11},
                        {-7.6, -8},
                        {1e15 + 0.5, 1e15},
                        {4503599627370495.5, 4503599627370496.0},
                        {9007199254740993.0, 9007199254740993.0},
                        {0.0, 0.0},
                        {7.0, 7.0}};
  // EXPECT_EQ compares with ==, under which -0.0 equals 0, so the sign of a zero result is not
  // checked.
  for (const Case& c : cases) EXPECT_EQ(Rounding::HalfEven(c.in), c.out) << c.in;
}

TEST(RoundingTest, NonFiniteValuesComeBackUnchanged) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(Rounding::HalfEven(inf), inf);
  EXPECT_EQ(Rounding::HalfEven(-inf), -inf);
  // NaN is unequal even to itself, so EXPECT_EQ would fail here.
  EXPECT_TRUE(std::isnan(Rounding::HalfEven(std::nan(""))));
}

}  // namespace
