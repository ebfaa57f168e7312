// The visible part of filled images: progress bars from the left or bottom, rings clockwise from the top.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/FillShape.h"

namespace {

using engine::FillMethod;
using engine::FillPolygon;
using engine::FillShape;
using engine::Vec2;

// Starts inside out, with the minimum at 1 and the maximum at 0, so the first point of the unit
// square sets both. An empty polygon leaves it that way, and points outside the square would not
// be measured correctly.
struct Bounds {
  float minX = 1, minY = 1, maxX = 0, maxY = 0;
};
Bounds BoundsOf(const FillPolygon& p) {
  Bounds b;
  for (int i = 0; i < p.count; ++i) {
    const Vec2 v = p.points[static_cast<size_t>(i)];
    b.minX = std::fmin(b.minX, v.x), b.minY = std::fmin(b.minY, v.y);
    b.maxX = std::fmax(b.maxX, v.x), b.maxY = std::fmax(b.maxY, v.y);
  }
  return b;
}

struct Case {
  FillMethod method;
  float amount;
  float area;
  Bounds bounds;
};

TEST(FillShapeTest, CoversTheExpectedPartOfTheSquare) {
  // A tenth of the circle is 36°, less than the 45° to the corner, so the slice is a triangle. It
  // is 0.5 high, from the centre to the top edge, and 0.5 × tan 36° ≈ 0.363 wide, which gives an
  // area of about 0.091.
  const float sweep36 = 0.5f * 0.5f * 0.5f * std::tan(36.0f * 3.14159265f / 180.0f);
  const std::vector<Case> cases = {
      {FillMethod::None, 0.3f, 1.0f, {0, 0, 1, 1}},  // no fill method: the amount does not matter
      {FillMethod::Horizontal, 0.3f, 0.3f, {0, 0, 0.3f, 1}},
      {FillMethod::Horizontal, 1.0f, 1.0f, {0, 0, 1, 1}},
      {FillMethod::Vertical, 0.25f, 0.25f, {0, 0, 1, 0.25f}},
      {FillMethod::Radial360, 0.1f, sweep36, {0.5f, 0.5f, 0.5f + 0.5f * std::tan(36.0f * 3.14159265f / 180.0f), 1}},
      {FillMethod::Radial360, 0.125f, 0.125f, {0.5f, 0.5f, 1, 1}},
      {FillMethod::Radial360, 0.25f, 0.25f, {0.5f, 0.5f, 1, 1}},  // clockwise: the top-right quadrant
      {FillMethod::Radial360, 0.5f, 0.5f, {0.5f, 0, 1, 1}},       // the right half
      {FillMethod::Radial360, 0.75f, 0.75f, {0, 0, 1, 1}},
      {FillMethod::Radial360, 1.0f, 1.0f, {0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "method " << static_cast<int>(c.method) << " amount " << c.amount);
    const FillPolygon p = FillShape::Build(c.method, c.amount);
    EXPECT_NEAR(FillShape::Area(p), c.area, 1e-4f);
    // The area alone cannot tell one quadrant from another; the bounds show on which side the
    // shape lies.
    const Bounds b = BoundsOf(p);
    EXPECT_NEAR(b.minX, c.bounds.minX, 1e-4f);
    EXPECT_NEAR(b.minY, c.bounds.minY, 1e-4f);
    EXPECT_NEAR(b.maxX, c.bounds.maxX, 1e-4f);
    EXPECT_NEAR(b.maxY, c.bounds.maxY, 1e-4f);
  }
}

TEST(FillShapeTest, NothingIsVisibleAtZeroAndOutOfRangeAmountsAreClamped) {
  for (FillMethod m : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial360}) {
    EXPECT_EQ(FillShape::Build(m, 0.0f).count, 0);
    EXPECT_EQ(FillShape::Build(m, -0.5f).count, 0);
    // NaN fails every ordinary comparison, so a plain clamp could let it through; it has to count
    // as nothing visible.
    EXPECT_EQ(FillShape::Build(m, std::nanf("")).count, 0);
    EXPECT_NEAR(FillShape::Area(FillShape::Build(m, 3.0f)), 1.0f, 1e-5f);
  }
}

TEST(FillShapeTest, RadialAreaGrowsWithTheAmount) {
  float last = 0.0f;
  // Steps of 1 % pass all four corners of the square, where the outline gains a point and a
  // mistake would make the area stall or drop.
  for (int i = 1; i <= 100; ++i) {
    const float area = FillShape::Area(FillShape::Build(FillMethod::Radial360, static_cast<float>(i) / 100.0f));
    EXPECT_GT(area, last) << "amount " << i << "%";
    last = area;
  }
}

}  // namespace
