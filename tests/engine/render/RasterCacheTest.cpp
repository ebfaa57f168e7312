// Raster sizes for vector sprites, and the byte-budgeted texture cache the desktop backend uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/RasterCache.h"
#include "engine/render/RasterSize.h"

namespace {

using engine::RasterSize;

TEST(RasterSizeTest, DrawnSizesShareBucketsAndNeverScaleARasterUpByMoreThanAStep) {
  struct Case {
    engine::Vec2 drawn;
    RasterSize expected;
  };
  const engine::Vec2 authored{64, 140};
  const std::vector<Case> cases = {
      {{64, 140}, {64, 140}},   // drawn at its own size
      {{32, 70}, {32, 70}},     // half (an exact bucket)
      {{60, 131}, {64, 140}},   // a bit smaller: same raster as full size
      {{66, 144}, {77, 167}},   // a bit larger: the next bucket, 2^(1/4) up
      {{128, 280}, {128, 280}}, // double
      {{64, 280}, {128, 280}},  // stretched: the larger scale wins, proportions stay
      {{0, 140}, {0, 0}},       // nothing to draw
  };
  for (const Case& c : cases) {
    const RasterSize r = RasterSize::For(authored, c.drawn);
    EXPECT_EQ(r, c.expected) << c.drawn.x << " x " << c.drawn.y << " -> " << r.width << " x " << r.height;
  }
  // Zooming a little around one size keeps one raster.
  const RasterSize base = RasterSize::For(authored, {50, 109.375f});
  for (float f = 0.92f; f <= 1.0f; f += 0.01f)
    EXPECT_EQ(RasterSize::For(authored, {50 * f, 109.375f * f}), base) << f;
}

TEST(RasterSizeTest, HugeDrawsAreCappedAtTheLargestTexture) {
  const RasterSize r = RasterSize::For({1080, 1920}, {10800, 19200});
  EXPECT_EQ(r.height, RasterSize::kMaxSide);
  EXPECT_EQ(r.width, 2304);
}

class RasterCacheTest : public ::testing::Test {
 protected:
  engine::RasterCache<std::string, int> cache{100, [this](int& v) { released.push_back(v); }};
  std::vector<int> released;
};

TEST_F(RasterCacheTest, LeastRecentlyUsedEntriesFromEarlierFramesGoFirst) {
  cache.BeginFrame();
  cache.Insert("a", 1, 40);
  cache.Insert("b", 2, 40);
  cache.BeginFrame();
  cache.Insert("c", 3, 10);
  EXPECT_NE(cache.Find(std::string("a")), nullptr);  // "a" is used again: "b" is now the oldest
  cache.BeginFrame();
  cache.Insert("d", 4, 40);
  EXPECT_EQ(released, (std::vector<int>{2}));
  EXPECT_EQ(cache.Find(std::string("b")), nullptr);
  EXPECT_EQ(cache.Bytes(), 90u);
}

TEST_F(RasterCacheTest, EntriesInUseThisFrameAreKeptEvenOverBudget) {
  cache.BeginFrame();
  cache.Insert("a", 1, 80);
  cache.Insert("b", 2, 80);
  EXPECT_TRUE(released.empty());
  EXPECT_EQ(cache.Bytes(), 160u);
  cache.BeginFrame();
  EXPECT_NE(cache.Find(std::string("b")), nullptr);
  cache.Insert("c", 3, 10);  // back under the budget by dropping what this frame does not use
  EXPECT_EQ(released, (std::vector<int>{1}));
  EXPECT_EQ(cache.Bytes(), 90u);
}

TEST_F(RasterCacheTest, ReplacingAndClearingReleaseEveryValueOnce) {
  cache.BeginFrame();
  cache.Insert("a", 1, 10);
  cache.Insert("a", 5, 20);
  EXPECT_EQ(*cache.Find(std::string("a")), 5);
  EXPECT_EQ(cache.Bytes(), 20u);
  cache.Insert("b", 6, 20);
  cache.Clear();
  std::sort(released.begin(), released.end());
  EXPECT_EQ(released, (std::vector<int>{1, 5, 6}));
  EXPECT_EQ(cache.Count(), 0u);
}

}  // namespace
