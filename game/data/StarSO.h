#pragma once
// The star thresholds shared by every dish, in shown levels (level + 1), strictly ascending, each ≥ 2.
// A dish whose shown level reaches a threshold earns a star and its price doubles at that level-up;
// the last threshold is also the highest shown level the dish panel lets a dish reach.
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Reflection.h"

class StarSO : public engine::Asset {
  ENGINE_REFLECT(StarSO)

 public:
  const std::vector<int>& LevelStar() const { return levelStar; }
  void SetLevelStar(std::vector<int> v) { levelStar = std::move(v); }

  // Stars to show for `level` (counted from 0): i + 1 for the first threshold − 1 above the level;
  // 7 once every threshold is reached, whatever the length of the list.
  int GetStar(int level) const;
  int GetMaxLevel() const;
  // True when `level` is exactly a star level (some threshold equals level + 1).
  bool IsX2Profit(int level) const;
  // Fill of the bar between the previous and the next star, in 32-bit floats; past the last threshold
  // it is level / (first threshold − 1), above 1 (a dish at its maximum shows a full bar instead).
  float GetProgressInLevel(int level) const;

 private:
  std::vector<int> levelStar;
};
