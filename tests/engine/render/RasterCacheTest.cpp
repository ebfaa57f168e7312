// Raster sizes for vector sprites, and the byte-budgeted texture cache the desktop backend uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/RasterCache.h"
#include "engine/render/RasterSize.h"
#include "engine/render/TextureBytes.h"

namespace {

using engine::RasterSize;

TEST(RasterSizeTest, DrawnSizesShareBucketsAndNeverScaleARasterUpByMoreThanAStep) {
  struct Case {
    engine::Vec2 drawn;
    RasterSize expected;
  };
  const engine::Vec2 authored{64, 140};
  const std::vector<Case> cases = {
      {{64, 140}, {64, 140}},    // drawn at its own size
      {{32, 70}, {32, 70}},      // half (an exact bucket)
      {{60, 131}, {64, 140}},    // a bit smaller: same raster as full size
      {{65, 142}, {64, 140}},    // an overshoot of under 3 %: still the raster of full size
      {{66, 144}, {77, 167}},    // over 3 % larger: the next bucket, 2^(1/4) up
      {{32.9f, 72}, {32, 70}},   // under 3 % over half: half
      {{128, 280}, {128, 280}},  // double
      {{64, 280}, {128, 280}},   // stretched: the larger scale wins, proportions stay
      {{0, 140}, {0, 0}},        // nothing to draw
  };
  for (const Case& c : cases) {
    const RasterSize r = RasterSize::For(authored, c.drawn);
    EXPECT_EQ(r, c.expected) << c.drawn.x << " x " << c.drawn.y << " -> " << r.width << " x " << r.height;
  }
  // Zooming a little around one size keeps one raster.
  const RasterSize base = RasterSize::For(authored, {55, 120.3125f});
  for (float f = 0.92f; f <= 1.0f; f += 0.01f) EXPECT_EQ(RasterSize::For(authored, {55 * f, 120.3125f * f}), base) << f;
  // A popup opening from 0.86 of its size with a slight overshoot past it uses at most two rasters,
  // neither larger than the picture at rest.
  std::vector<RasterSize> seen;
  for (float scale : {0.86f, 0.9f, 0.95f, 1.0f, 1.01f, 1.014f, 1.0f}) {
    const RasterSize r = RasterSize::For(authored, {64 * scale, 140 * scale});
    if (std::find(seen.begin(), seen.end(), r) == seen.end()) seen.push_back(r);
    EXPECT_LE(r.width, 64) << scale;
  }
  EXPECT_LE(seen.size(), 2u);
}

TEST(RasterSizeTest, HugeDrawsAreCappedAtTheLargestTexture) {
  const RasterSize r = RasterSize::For({1080, 1920}, {10800, 19200});
  EXPECT_EQ(r.height, RasterSize::kMaxSide);
  EXPECT_EQ(r.width, 2304);
}

class RasterCacheTest : public ::testing::Test {
 protected:
  // Declared before the cache: the cache's destructor releases what it still holds into this list,
  // so the list must outlive it.
  std::vector<int> released;
  engine::RasterCache<std::string, int> cache{100, [this](int& v) { released.push_back(v); }};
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

TEST_F(RasterCacheTest, MakingRoomEvictsOldEntriesBeforeTheNewOneExists) {
  cache.BeginFrame();
  cache.Insert("a", 1, 30);
  cache.Insert("b", 2, 30);
  cache.Insert("c", 3, 30);
  cache.BeginFrame();
  EXPECT_NE(cache.Find(std::string("a")), nullptr);
  cache.MakeRoom(50);  // 90 held, 100 budget: the two not used this frame go, "a" stays
  std::sort(released.begin(), released.end());
  EXPECT_EQ(released, (std::vector<int>{2, 3}));
  EXPECT_EQ(cache.Bytes(), 30u);
  cache.MakeRoom(500);  // more than the budget: everything but this frame's entries
  EXPECT_EQ(cache.Count(), 1u);
  cache.Insert("d", 4, 50);
  EXPECT_EQ(cache.Bytes(), 80u);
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

TEST(TextureBytesTest, ABudgetOfSmallTexturesCountsEachTexturesFixedCost) {
  using engine::TextureBytes;
  EXPECT_EQ(TextureBytes::For(0, 10), 0u);
  EXPECT_EQ(TextureBytes::For(100, 50), 100u * 50u * 4u + TextureBytes::kPerTexture);
  // A megabyte of one-pixel textures (a counter's digits, say) is about twenty of them, not 260 000.
  engine::RasterCache<int, int> cache(size_t{1} << 20, [](int&) {});
  for (int i = 0; i < 200; ++i) {
    cache.BeginFrame();
    cache.Insert(i, i, TextureBytes::For(1, 1));
  }
  EXPECT_LE(cache.Bytes(), size_t{1} << 20);
  EXPECT_EQ(cache.Count(), (size_t{1} << 20) / TextureBytes::For(1, 1));
}

TEST_F(RasterCacheTest, FrameBytesAreWhatTheCurrentFrameDrawsWith) {
  cache.BeginFrame();
  cache.Insert("a", 1, 30);
  cache.Insert("b", 2, 20);
  EXPECT_EQ(cache.FrameBytes(), 50u);
  cache.BeginFrame();
  EXPECT_EQ(cache.FrameBytes(), 0u);
  cache.Find(std::string("b"));
  cache.Find(std::string("b"));  // counted once however often it is drawn
  cache.Insert("c", 3, 5);
  EXPECT_EQ(cache.FrameBytes(), 25u);
  cache.Insert("c", 4, 7);  // replaced in the same frame: only the new one counts
  EXPECT_EQ(cache.FrameBytes(), 27u);
  EXPECT_EQ(cache.Bytes(), 57u);
}

}  // namespace
