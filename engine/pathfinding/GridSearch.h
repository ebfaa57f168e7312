#pragma once
// Shortest paths over a walkable grid with 8-neighbour moves (straight cost 1, diagonal √2; a diagonal
// move is allowed only when both cells beside it are walkable, so paths never cut a corner), followed by
// string-pulling: waypoints are dropped wherever a straight line over walkable cells can replace them.
//
// The search is A* with jump points: runs of cells that no shortest path needs to branch from are
// skipped in straight and diagonal lines, so only the cells where a path may turn enter the open list.
// The cost found is the same as plain A* on the same grid (the tests check it against Dijkstra).
//
// Ends: a start or end outside the grid or on a blocked cell is moved to the nearest walkable cell's
// centre; otherwise the exact point is kept, so the last waypoint is the exact target when it is
// walkable. The result starts with the (snapped) start point.
//
// One GridSearch owns its working buffers and reuses them: once it has searched a grid of a given size,
// further searches allocate nothing (the output vector keeps its capacity too). Not thread-safe.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/pathfinding/GridView.h"

namespace engine {

class GridSearch {
 public:
  // Fills `waypoints` (world positions, z = 0) and returns true, or returns false (waypoints empty)
  // when the grid has no walkable cell or the two ends are not connected.
  bool FindPath(const GridView& grid, Vec2 from, Vec2 to, std::vector<Vec3>& waypoints);

  // True when the segment crosses only walkable cells (touching a corner counts as crossing both cells
  // beside it). Both ends must be on the grid.
  static bool LineOfSight(const GridView& grid, Vec2 a, Vec2 b);

  // Nearest walkable cell to `p` by distance to its centre; false when there is none.
  static bool NearestWalkable(const GridView& grid, Vec2 p, int& cellX, int& cellY);

  // Cells expanded by the last search, and the length of the path it found in cells before smoothing
  // (for benchmarks and tests).
  int LastExpanded() const { return expanded_; }
  float LastCost() const { return cost_; }

 private:
  struct Open {
    float f;
    int32_t cell;
  };
  // Cells are kept with a blocked border one cell wide (index = (y + 1) × stride + x + 1), so the inner
  // loops need no bounds checks.
  void Prepare(const GridView& grid);
  int32_t Index(int x, int y) const { return (y + 1) * stride_ + x + 1; }
  int CellX(int32_t i) const { return i % stride_ - 1; }
  int CellY(int32_t i) const { return i / stride_ - 1; }
  bool Visible(const GridView& grid, Vec2 a, Vec2 b) const;

  // The open list: a binary min-heap on f with each cell's slot in heapSlot_, so a cheaper route to a
  // cell already open moves its entry up instead of adding a second one.
  void Push(float f, int32_t cell);
  void Decrease(float f, int32_t cell);
  int32_t PopCheapest();
  void SiftUp(size_t i);
  void SiftDown(size_t i);
  // The next jump point from cell `i` stepping by `step` (not counting `i`); -1 when the line ends.
  int32_t JumpStraight(int32_t i, int32_t step, int32_t side) const;
  int32_t JumpDiagonal(int32_t i, int32_t stepX, int32_t stepY) const;
  // Opens or improves `cell` reached from `from` at cost `g`.
  void Reach(int32_t cell, int32_t from, float g);
  float Heuristic(int32_t cell) const;

  std::vector<uint8_t> cells_;
  int32_t stride_ = 0;
  int32_t goal_ = -1;
  int goalX_ = 0;
  int goalY_ = 0;

  std::vector<float> g_;
  std::vector<int32_t> parent_;
  std::vector<uint32_t> seen_;    // == search_: g_/parent_ are valid for this search
  std::vector<uint32_t> closed_;  // == search_: expanded in this search
  std::vector<uint32_t> heapSlot_;
  std::vector<Open> open_;
  std::vector<Vec2> raw_;
  uint32_t search_ = 0;
  int expanded_ = 0;
  float cost_ = 0.0f;
};

}  // namespace engine
