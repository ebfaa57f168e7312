#include "engine/pathfinding/GridSearch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace engine {
namespace {

constexpr float kDiagonal = 1.41421356f;

int Sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

// --- open list --------------------------------------------------------------------------------------------

void GridSearch::SiftUp(size_t i) {
  const Open moving = open_[i];
  while (i > 0) {
    const size_t up = (i - 1) / 2;
    if (!(moving.f < open_[up].f)) break;
    open_[i] = open_[up];
    heapSlot_[static_cast<size_t>(open_[i].cell)] = static_cast<uint32_t>(i);
    i = up;
  }
  open_[i] = moving;
  heapSlot_[static_cast<size_t>(moving.cell)] = static_cast<uint32_t>(i);
}

void GridSearch::SiftDown(size_t i) {
  const Open moving = open_[i];
  const size_t n = open_.size();
  for (;;) {
    size_t child = 2 * i + 1;
    if (child >= n) break;
    if (child + 1 < n && open_[child + 1].f < open_[child].f) ++child;
    if (!(open_[child].f < moving.f)) break;
    open_[i] = open_[child];
    heapSlot_[static_cast<size_t>(open_[i].cell)] = static_cast<uint32_t>(i);
    i = child;
  }
  open_[i] = moving;
  heapSlot_[static_cast<size_t>(moving.cell)] = static_cast<uint32_t>(i);
}

void GridSearch::Push(float f, int32_t cell) {
  open_.push_back({f, cell});
  SiftUp(open_.size() - 1);
}

void GridSearch::Decrease(float f, int32_t cell) {
  const size_t i = heapSlot_[static_cast<size_t>(cell)];
  open_[i].f = f;
  SiftUp(i);
}

int32_t GridSearch::PopCheapest() {
  const int32_t top = open_.front().cell;
  open_.front() = open_.back();
  open_.pop_back();
  if (!open_.empty()) SiftDown(0);
  return top;
}

// --- grid ---------------------------------------------------------------------------------------------------

void GridSearch::Prepare(const GridView& grid) {
  if (++search_ == 0) {  // the stamps wrapped: forget them all once
    std::fill(seen_.begin(), seen_.end(), 0u);
    std::fill(closed_.begin(), closed_.end(), 0u);
    search_ = 1;
  }
  if (grid.version != 0 && grid.version == preparedVersion_ && grid.width == preparedWidth_ &&
      grid.height == preparedHeight_)
    return;  // the same cells as those copied last time
  ForgetTrips();
  preparedVersion_ = grid.version;
  preparedWidth_ = grid.width;
  preparedHeight_ = grid.height;
  stride_ = grid.width + 2;
  const size_t total = static_cast<size_t>(stride_) * static_cast<size_t>(grid.height + 2);
  if (cells_.size() < total) {
    cells_.resize(total);
    g_.resize(total);
    parent_.resize(total);
    seen_.resize(total, 0);
    closed_.resize(total, 0);
    heapSlot_.resize(total);
    open_.reserve(total / 4);
  }
  // Any non-zero byte is walkable, as in the view: rows are copied as they are.
  std::memset(cells_.data(), 0, total);
  for (int y = 0; y < grid.height; ++y)
    std::memcpy(&cells_[static_cast<size_t>(Index(0, y))], grid.walkable + static_cast<size_t>(y) * grid.width,
                static_cast<size_t>(grid.width));
}

// --- remembered trips -------------------------------------------------------------------------------------

size_t GridSearch::TripSlot(uint64_t key) const {
  return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 53) & (kTripSlots - 1);  // 2^11 slots
}

const GridSearch::Trip* GridSearch::Recall(uint64_t key) const {
  if (tripCount_ == 0) return nullptr;
  for (size_t i = TripSlot(key);; i = (i + 1) & (kTripSlots - 1)) {
    if (trips_[i].key == key) return &trips_[i];
    if (trips_[i].key == kNoKey) return nullptr;
  }
}

void GridSearch::Remember(uint64_t key, const int32_t* jumps, size_t count, float cost) {
  if (preparedVersion_ == 0) return;  // cells that may change under the same view: nothing to keep
  if (trips_.empty()) {
    trips_.assign(kTripSlots, Trip{kNoKey, 0, 0, 0.0f});
    tripJumps_.reserve(kTripJumps);
  }
  if (count > kTripJumps) return;
  // Full (half the slots, so probes stay short, or all the jump room): start over.
  if (tripCount_ * 2 >= kTripSlots || tripJumps_.size() + count > kTripJumps) ForgetTrips();
  size_t i = TripSlot(key);
  while (trips_[i].key != kNoKey) i = (i + 1) & (kTripSlots - 1);
  trips_[i] = {key, static_cast<uint32_t>(tripJumps_.size()), static_cast<uint32_t>(count), cost};
  tripJumps_.insert(tripJumps_.end(), jumps, jumps + count);
  ++tripCount_;
}

void GridSearch::ForgetTrips() {
  if (tripCount_ == 0) return;
  std::fill(trips_.begin(), trips_.end(), Trip{kNoKey, 0, 0, 0.0f});
  tripJumps_.clear();
  tripCount_ = 0;
}

float GridSearch::Heuristic(int32_t cell) const {
  const int dx = std::abs(CellX(cell) - goalX_), dy = std::abs(CellY(cell) - goalY_);
  const int lo = std::min(dx, dy), hi = std::max(dx, dy);
  return static_cast<float>(hi - lo) + kDiagonal * static_cast<float>(lo);
}

// Moving straight, a cell must be kept when a neighbour beside it opens up behind a wall: the cell
// behind-beside was blocked, so no diagonal from the previous cell could reach that neighbour.
int32_t GridSearch::JumpStraight(int32_t i, int32_t step, int32_t side) const {
  const uint8_t* c = cells_.data();
  for (;;) {
    i += step;
    if (!c[i]) return -1;
    if (i == goal_) return i;
    if ((c[i + side] && !c[i - step + side]) || (c[i - side] && !c[i - step - side])) return i;
  }
}

// Moving diagonally (only past two free cells), a cell must be kept when a straight line from it along
// either component leads to a jump point; diagonals have no other forced turns when corners are not cut.
int32_t GridSearch::JumpDiagonal(int32_t i, int32_t stepX, int32_t stepY) const {
  const uint8_t* c = cells_.data();
  for (;;) {
    if (!c[i + stepX] || !c[i + stepY] || !c[i + stepX + stepY]) return -1;
    i += stepX + stepY;
    if (i == goal_) return i;
    if (JumpStraight(i, stepX, stride_) >= 0 || JumpStraight(i, stepY, 1) >= 0) return i;
  }
}

void GridSearch::Reach(int32_t cell, int32_t from, float g) {
  if (closed_[cell] == search_) return;
  if (seen_[cell] != search_) {
    seen_[cell] = search_;
    g_[cell] = g;
    parent_[cell] = from;
    Push(g + Heuristic(cell), cell);
  } else if (g < g_[cell]) {
    const float h = open_[heapSlot_[static_cast<size_t>(cell)]].f - g_[cell];
    g_[cell] = g;
    parent_[cell] = from;
    Decrease(g + h, cell);
  }
}

bool GridSearch::NearestWalkable(const GridView& grid, Vec2 p, int& cellX, int& cellY) {
  if (grid.width <= 0 || grid.height <= 0 || !grid.walkable) return false;
  int cx, cy;
  grid.CellOf(p, cx, cy);
  cx = std::clamp(cx, 0, grid.width - 1);
  cy = std::clamp(cy, 0, grid.height - 1);
  if (grid.Walkable(cx, cy)) {
    cellX = cx;
    cellY = cy;
    return true;
  }
  float best = std::numeric_limits<float>::infinity();
  const int maxRing = std::max(grid.width, grid.height);
  for (int r = 1; r <= maxRing; ++r) {
    // Any centre on ring r is at least (r - 0.5) cells from a point of the centre cell: stop once that
    // is farther than the best found.
    if ((static_cast<float>(r) - 0.5f) * grid.cellSize > std::sqrt(best)) break;
    for (int y = cy - r; y <= cy + r; ++y) {
      const bool edgeRow = y == cy - r || y == cy + r;
      for (int x = cx - r; x <= cx + r; x += edgeRow ? 1 : 2 * r) {
        if (!grid.Walkable(x, y)) continue;
        const float d = (grid.CellCenter(x, y) - p).SqrLength();
        if (d < best) {
          best = d;
          cellX = x;
          cellY = y;
        }
      }
    }
  }
  return std::isfinite(best);
}

// Cell walk along the segment (one border crossed per step, two at an exact corner). `walkable` is
// the test for cell (x, y); both end cells must be on the grid.
template <class Walkable>
static bool WalkSegment(const GridView& grid, Vec2 a, Vec2 b, const Walkable& walkable) {
  const float ax = (a.x - grid.origin.x) / grid.cellSize, ay = (a.y - grid.origin.y) / grid.cellSize;
  const float bx = (b.x - grid.origin.x) / grid.cellSize, by = (b.y - grid.origin.y) / grid.cellSize;
  int x = static_cast<int>(std::floor(ax)), y = static_cast<int>(std::floor(ay));
  const int ex = static_cast<int>(std::floor(bx)), ey = static_cast<int>(std::floor(by));
  if (!grid.Contains(x, y) || !grid.Contains(ex, ey) || !walkable(x, y) || !walkable(ex, ey)) return false;
  const float dx = bx - ax, dy = by - ay;
  const int stepX = dx > 0 ? 1 : (dx < 0 ? -1 : 0);
  const int stepY = dy > 0 ? 1 : (dy < 0 ? -1 : 0);
  constexpr float inf = std::numeric_limits<float>::infinity();
  const float deltaX = stepX ? std::abs(1.0f / dx) : inf;
  const float deltaY = stepY ? std::abs(1.0f / dy) : inf;
  float nextX = stepX > 0 ? (std::floor(ax) + 1.0f - ax) * deltaX : (stepX < 0 ? (ax - std::floor(ax)) * deltaX : inf);
  float nextY = stepY > 0 ? (std::floor(ay) + 1.0f - ay) * deltaY : (stepY < 0 ? (ay - std::floor(ay)) * deltaY : inf);
  int steps = std::abs(ex - x) + std::abs(ey - y);
  while ((x != ex || y != ey) && steps-- > 0) {
    if (std::abs(nextX - nextY) < 1e-6f) {
      // Through a corner exactly: both cells beside it must be free, as for a diagonal move.
      if (!walkable(x + stepX, y) || !walkable(x, y + stepY)) return false;
      x += stepX;
      y += stepY;
      nextX += deltaX;
      nextY += deltaY;
      --steps;
    } else if (nextX < nextY) {
      x += stepX;
      nextX += deltaX;
    } else {
      y += stepY;
      nextY += deltaY;
    }
    if (!walkable(x, y)) return false;
  }
  return x == ex && y == ey;
}

bool GridSearch::LineOfSight(const GridView& grid, Vec2 a, Vec2 b) {
  return WalkSegment(grid, a, b, [&grid](int x, int y) { return grid.Walkable(x, y); });
}

bool GridSearch::Visible(const GridView& grid, Vec2 a, Vec2 b) const {
  // Both ends lie on the grid, so the walk stays inside the padded copy: no bounds checks.
  const uint8_t* c = cells_.data();
  return WalkSegment(grid, a, b, [this, c](int x, int y) { return c[Index(x, y)] != 0; });
}

// --- search -------------------------------------------------------------------------------------------------

bool GridSearch::Search(int32_t start) {
  open_.clear();
  g_[start] = 0.0f;
  parent_[start] = -1;
  seen_[start] = search_;
  Push(Heuristic(start), start);
  while (!open_.empty()) {
    const int32_t c = PopCheapest();
    closed_[c] = search_;
    ++expanded_;
    if (c == goal_) break;
    // Directions worth trying from here: all eight from the start; otherwise those a shortest path
    // arriving from the parent may take (natural and forced neighbours).
    int dirs[8][2];
    int count = 0;
    const auto add = [&](int dx, int dy) {
      dirs[count][0] = dx;
      dirs[count][1] = dy;
      ++count;
    };
    const int32_t p = parent_[c];
    if (p < 0) {
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (dx || dy) add(dx, dy);
    } else {
      const int dx = Sign(CellX(c) - CellX(p)), dy = Sign(CellY(c) - CellY(p));
      if (dx && dy) {
        add(dx, 0);
        add(0, dy);
        add(dx, dy);
      } else if (dx) {
        add(dx, 0);
        for (int side = -1; side <= 1; side += 2) {
          if (cells_[c + side * stride_] && !cells_[c - dx + side * stride_]) {
            add(0, side);
            add(dx, side);
          }
        }
      } else {
        add(0, dy);
        for (int side = -1; side <= 1; side += 2) {
          if (cells_[c + side] && !cells_[c + side - dy * stride_]) {
            add(side, 0);
            add(side, dy);
          }
        }
      }
    }
    for (int k = 0; k < count; ++k) {
      const int dx = dirs[k][0], dy = dirs[k][1];
      const int32_t j = dx && dy ? JumpDiagonal(c, dx, dy * stride_)
                                 : (dx ? JumpStraight(c, dx, stride_) : JumpStraight(c, dy * stride_, 1));
      if (j < 0) continue;
      const int steps = std::max(std::abs(CellX(j) - CellX(c)), std::abs(CellY(j) - CellY(c)));
      Reach(j, c, g_[c] + static_cast<float>(steps) * (dx && dy ? kDiagonal : 1.0f));
    }
  }
  return closed_[goal_] == search_;
}

// Each straight or diagonal run between jump points is filled in cell by cell, so that the string-pulling
// may cut a corner anywhere along it; the cells come out start first.
void GridSearch::FillIn(const GridView& grid, const int32_t* jumps, size_t count) {
  for (size_t k = 0; k < count; ++k) {
    int x = CellX(jumps[k]), y = CellY(jumps[k]);
    if (k + 1 == count) {
      raw_.push_back(grid.CellCenter(x, y));
      break;
    }
    const int px = CellX(jumps[k + 1]), py = CellY(jumps[k + 1]), dx = Sign(px - x), dy = Sign(py - y);
    for (; x != px || y != py; x += dx, y += dy) raw_.push_back(grid.CellCenter(x, y));
  }
  std::reverse(raw_.begin(), raw_.end());
}

bool GridSearch::FindPath(const GridView& grid, Vec2 from, Vec2 to, std::vector<Vec3>& waypoints) {
  waypoints.clear();
  expanded_ = 0;
  cost_ = 0.0f;
  remembered_ = false;
  if (!std::isfinite(from.x) || !std::isfinite(from.y) || !std::isfinite(to.x) || !std::isfinite(to.y)) return false;
  int sx, sy, gx, gy;
  if (!NearestWalkable(grid, from, sx, sy) || !NearestWalkable(grid, to, gx, gy)) return false;
  int cx, cy;
  grid.CellOf(from, cx, cy);
  const Vec2 start = (cx == sx && cy == sy) ? from : grid.CellCenter(sx, sy);
  grid.CellOf(to, cx, cy);
  const Vec2 goalPoint = (cx == gx && cy == gy) ? to : grid.CellCenter(gx, gy);

  Prepare(grid);
  goalX_ = gx;
  goalY_ = gy;
  goal_ = Index(gx, gy);
  const int32_t startCell = Index(sx, sy);
  raw_.clear();
  if (startCell == goal_) {
    raw_.push_back(start);
    raw_.push_back(goalPoint);
  } else {
    const uint64_t key = TripKey(startCell, goal_);
    if (const Trip* trip = Recall(key)) {
      remembered_ = true;
      if (trip->count == 0) return false;
      cost_ = trip->cost;
      FillIn(grid, &tripJumps_[trip->first], trip->count);
    } else {
      if (!Search(startCell)) {
        Remember(key, nullptr, 0, 0.0f);
        return false;
      }
      cost_ = g_[goal_];
      path_.clear();
      for (int32_t c = goal_; c >= 0; c = parent_[c]) path_.push_back(c);
      Remember(key, path_.data(), path_.size(), cost_);
      FillIn(grid, path_.data(), path_.size());
    }
    raw_.front() = start;
    raw_.back() = goalPoint;
  }

  // String-pulling: from each kept point, the farthest point along the cell path that a straight line
  // reaches, found by galloping (1, 2, 4 ... ahead) and then halving between the last seen and the
  // first hidden point. Every leg taken is checked, so the path stays on walkable cells.
  const size_t last = raw_.size() - 1;
  waypoints.push_back(Vec3(raw_[0]));
  size_t anchor = 0;
  while (anchor < last) {
    size_t seen = anchor + 1, ahead = 1;
    size_t hidden = last + 1;
    while (seen < last) {
      const size_t probe = std::min(last, anchor + 2 * ahead);
      if (!Visible(grid, raw_[anchor], raw_[probe])) {
        hidden = probe;
        break;
      }
      seen = probe;
      ahead *= 2;
    }
    while (hidden - seen > 1) {
      const size_t mid = seen + (hidden - seen) / 2;
      if (Visible(grid, raw_[anchor], raw_[mid]))
        seen = mid;
      else
        hidden = mid;
    }
    waypoints.push_back(Vec3(raw_[seen]));
    anchor = seen;
  }
  return true;
}

}  // namespace engine
