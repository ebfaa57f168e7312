/*
 * Derives stars, the profit doubling and bar progress from one list of thresholds. Levels passed
 * in count from 0 while thresholds count from 1, hence the recurring offset of one.
 */
#include "game/data/StarSO.h"

#include "engine/core/Fields.h"

ENGINE_REGISTER_ASSET(StarSO, engine::Asset) { t.Field("levelStar", &StarSO::levelStar); }

namespace {
// Index of the first threshold whose value − 1 is above `level`; size() when there is none.
size_t FirstAbove(const std::vector<int>& thresholds, int level) {
  for (size_t i = 0; i < thresholds.size(); ++i)
    if (thresholds[i] - 1 > level) return i;
  return thresholds.size();
}
}  // namespace

int StarSO::GetStar(int level) const {
  const size_t i = FirstAbove(levelStar, level);
  return i == levelStar.size() ? 7 : static_cast<int>(i) + 1;
}

int StarSO::GetMaxLevel() const { return levelStar.empty() ? 0 : levelStar.back(); }

bool StarSO::IsX2Profit(int level) const {
  for (int t : levelStar)
    if (t == level + 1) return true;
  return false;
}

// With thresholds 10 and 25, level 4 gives 4 / 9; level 14 gives (14 - 10 + 1) / 15, a third;
// level 9 has just earned a star and gives 0.
float StarSO::GetProgressInLevel(int level) const {
  if (levelStar.empty()) return 0.0f;
  const size_t i = FirstAbove(levelStar, level);
  if (i == levelStar.size() || i == 0) return static_cast<float>(level) / static_cast<float>(levelStar[0] - 1);
  return static_cast<float>(level - levelStar[i - 1] + 1) / static_cast<float>(levelStar[i] - levelStar[i - 1]);
}
