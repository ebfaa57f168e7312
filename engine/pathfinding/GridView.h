#pragma once
// A read-only look at a walkable grid: `width` × `height` cells of `cellSize` world units, cell (0, 0)
// at `origin` (its lower-left corner, y up); `walkable` holds one byte per cell, row by row from the
// bottom (index = y × width + x), non-zero = walkable. A non-zero `version` promises that every view
// with the same version and size has the same walkable cells (PathGrid stamps its views so), which lets
// a search keep what it worked out for those cells; 0 promises nothing.
#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

struct GridView {
  int width = 0;
  int height = 0;
  const uint8_t* walkable = nullptr;
  Vec2 origin;
  float cellSize = 1.0f;
  uint64_t version = 0;

  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  bool Walkable(int x, int y) const { return Contains(x, y) && walkable[y * width + x] != 0; }
  Vec2 CellCenter(int x, int y) const {
    return {origin.x + (static_cast<float>(x) + 0.5f) * cellSize, origin.y + (static_cast<float>(y) + 0.5f) * cellSize};
  }
  // The cell under a world point (may lie outside the grid).
  void CellOf(Vec2 p, int& x, int& y) const {
    x = static_cast<int>(std::floor((p.x - origin.x) / cellSize));
    y = static_cast<int>(std::floor((p.y - origin.y) / cellSize));
  }
};

}  // namespace engine
