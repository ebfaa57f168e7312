// Star arithmetic of the dish levels: stars shown, the x2 levels, the progress bar between stars.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "game/data/StarSO.h"

namespace {

StarSO Table(std::vector<int> thresholds) {
  StarSO s;
  s.SetLevelStar(std::move(thresholds));
  return s;
}

struct LevelCase {
  int level;
  int stars;
  bool x2;
  float progress;
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << "level " << c.level; }

class StarSOLevels : public ::testing::TestWithParam<LevelCase> {};

// Thresholds 10, 25, 50 in shown levels: star levels (counted from 0) 9, 24 and 49.
TEST_P(StarSOLevels, StarsDoublingAndProgressForThresholds10_25_50) {
  const StarSO s = Table({10, 25, 50});
  const LevelCase& c = GetParam();
  EXPECT_EQ(s.GetStar(c.level), c.stars) << "level " << c.level;
  EXPECT_EQ(s.IsX2Profit(c.level), c.x2) << "level " << c.level;
  EXPECT_FLOAT_EQ(s.GetProgressInLevel(c.level), c.progress) << "level " << c.level;
}

INSTANTIATE_TEST_SUITE_P(
    Levels, StarSOLevels,
    ::testing::Values(LevelCase{0, 1, false, 0.0f}, LevelCase{1, 1, false, 1.0f / 9.0f},
                      LevelCase{8, 1, false, 8.0f / 9.0f}, LevelCase{9, 2, true, 0.0f},
                      LevelCase{10, 2, false, 1.0f / 15.0f}, LevelCase{23, 2, false, 14.0f / 15.0f},
                      LevelCase{24, 3, true, 0.0f}, LevelCase{48, 3, false, 24.0f / 25.0f},
                      // Every threshold reached: seven stars, and the bar formula falls back to the first
                      // span, above 1 (the dish panel shows a full bar at the maximum instead).
                      LevelCase{49, 7, true, 49.0f / 9.0f}, LevelCase{60, 7, false, 60.0f / 9.0f}));

TEST(StarSO, SevenStarsOnceEveryThresholdIsReachedWhateverTheLengthOfTheList) {
  EXPECT_EQ(Table({5}).GetStar(3), 1);
  EXPECT_EQ(Table({5}).GetStar(4), 7);
  EXPECT_EQ(Table({2, 3, 4, 5, 6, 7, 8, 9}).GetStar(7), 8);
  EXPECT_EQ(Table({2, 3, 4, 5, 6, 7, 8, 9}).GetStar(8), 7);
}

TEST(StarSO, MaxLevelIsTheLastThreshold) {
  EXPECT_EQ(Table({10, 25, 50}).GetMaxLevel(), 50);
  EXPECT_EQ(Table({7}).GetMaxLevel(), 7);
}

TEST(StarSO, NoLevelDoublesWithoutAThresholdAtLevelPlusOne) {
  const StarSO s = Table({10, 25, 50});
  for (int level = -1; level <= 60; ++level) {
    if (level != 9 && level != 24 && level != 49) {
      EXPECT_FALSE(s.IsX2Profit(level)) << level;
    }
  }
  // A threshold of 1 would mark level 0, which no level-up reaches (the content refuses it anyway).
  EXPECT_TRUE(Table({1, 5}).IsX2Profit(0));
}

}  // namespace
