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
// Answers are remembered while the cells stay the same (views of one non-zero version and size, as a
// PathGrid gives between scans that change something): per pair of start and goal cells, the jump
// points the search found, or that there is no way. Characters walk the same few trips over and over
// (door to seat, seat to counter, counter to kitchen), and a remembered trip skips the search: its
// cells are filled in and string-pulled anew from the exact ends, so the waypoints are exactly those a
// fresh search gives. A view of another version or size, or of version 0, forgets them all.
//
// One GridSearch owns its working buffers and reuses them: once it has searched a grid of a given size,
// further searches allocate nothing (the output vector keeps its capacity too). Not thread-safe.
#include <cstddef>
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
  // True when the last answer was a remembered one (it expanded nothing).
  bool LastRemembered() const { return remembered_; }

 private:
  struct Open {
    float f;
    int32_t cell;
  };
  // A remembered answer: the jump points from goal to start in jumps_[first, first + count), or no way
  // at all when count is 0. An empty slot has key kNoKey.
  struct Trip {
    uint64_t key;
    uint32_t first;
    uint32_t count;
    float cost;
  };
  static constexpr uint64_t kNoKey = ~uint64_t{0};
  static constexpr size_t kTripSlots = 2048;  // at most half of them used
  static constexpr size_t kTripJumps = 32768;

  // Cells are kept with a blocked border one cell wide (index = (y + 1) × stride + x + 1), so the inner
  // loops need no bounds checks. The copy is kept while views of the same version and size come.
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
  // A* with jump points from `start` to goal_; true when the goal was reached (parent_ leads back).
  bool Search(int32_t start);
  // The cell path (cell centres) along jump points listed from goal to start.
  void FillIn(const GridView& grid, const int32_t* jumps, size_t count);
  static uint64_t TripKey(int32_t start, int32_t goal) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(start)) << 32) | static_cast<uint32_t>(goal);
  }
  size_t TripSlot(uint64_t key) const;
  const Trip* Recall(uint64_t key) const;
  void Remember(uint64_t key, const int32_t* jumps, size_t count, float cost);
  void ForgetTrips();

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
  std::vector<int32_t> path_;  // jump points of the last search, goal first
  uint32_t search_ = 0;
  int expanded_ = 0;
  float cost_ = 0.0f;
  bool remembered_ = false;

  uint64_t preparedVersion_ = 0;  // of the cells in cells_; 0: none, or not to be trusted again
  int preparedWidth_ = 0;
  int preparedHeight_ = 0;
  std::vector<Trip> trips_;
  std::vector<int32_t> tripJumps_;
  size_t tripCount_ = 0;
};

}  // namespace engine
