#include "engine/core/StepBudget.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct RateCase {
  const char* name;
  double hz;
  double jitter;  // each frame early or late by this much, alternating (seconds)
};

class StepBudgetRate : public ::testing::TestWithParam<RateCase> {};

// Over ten seconds of frames the game runs ten seconds of steps, whatever the display's rate, and no
// frame runs more than the steps its time holds.
TEST_P(StepBudgetRate, GameTimeFollowsRealTime) {
  const RateCase c = GetParam();
  engine::StepBudget budget;
  const double frame = 1.0 / c.hz;
  int steps = 0;
  int most = 0;
  const int frames = static_cast<int>(std::lround(10.0 * c.hz));
  for (int i = 0; i < frames; ++i) {
    const double delta = frame + (i % 2 ? c.jitter : -c.jitter);
    const int n = budget.Advance(delta);
    steps += n;
    most = std::max(most, n);
  }
  EXPECT_NEAR(steps, 600, 1) << c.name;
  EXPECT_LE(most, static_cast<int>(std::ceil(60.0 / c.hz)) + 1) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Displays, StepBudgetRate,
                         ::testing::Values(RateCase{"60Hz", 60, 0}, RateCase{"60HzJitter", 60, 0.002},
                                           RateCase{"90Hz", 90, 0}, RateCase{"120Hz", 120, 0},
                                           RateCase{"144Hz", 144, 0.001}, RateCase{"30Hz", 30, 0},
                                           RateCase{"59Hz", 59.94, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StepBudget, SixtyHertzStepsEveryFrameAndOneTwentyEveryOther) {
  engine::StepBudget at60;
  for (int i = 0; i < 120; ++i) ASSERT_EQ(at60.Advance(1.0 / 60.0 + (i % 2 ? 0.003 : -0.003)), 1) << "frame " << i;
  engine::StepBudget at120;
  int pattern[8];
  for (int& n : pattern) n = at120.Advance(1.0 / 120.0);
  for (int i = 0; i < 8; i += 2) EXPECT_EQ(pattern[i] + pattern[i + 1], 1) << "frames " << i << " and " << i + 1;
}

TEST(StepBudget, SlowFramesCatchUpAtMostTheCapAndLongGapsAreNotOwed) {
  engine::StepBudget budget(1.0 / 60.0, 4, 0.25);
  EXPECT_EQ(budget.Advance(0.2), 4);         // 12 steps' worth: 4 run, the rest dropped
  EXPECT_EQ(budget.Advance(1.0 / 60.0), 1);  // and not owed afterwards
  EXPECT_EQ(budget.Advance(30.0), 1);        // back from a hidden page: one step, fresh budget
  EXPECT_EQ(budget.Advance(1.0 / 60.0), 1);
  EXPECT_EQ(budget.Advance(0.0), 0);
  EXPECT_EQ(budget.Advance(-1.0), 0);
  EXPECT_EQ(budget.Advance(std::nan("")), 0);
  EXPECT_EQ(budget.Advance(1.0 / 60.0), 1);
}

}  // namespace
