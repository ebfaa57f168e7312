// The grid search on hand-made grids: corner rule, snapping, unreachable goals, smoothing.
#include <gtest/gtest.h>

#include <cmath>
#include <queue>
#include <random>
#include <string>
#include <vector>

#include "engine/pathfinding/GridSearch.h"

using engine::GridSearch;
using engine::GridView;
using engine::Vec2;
using engine::Vec3;

namespace {

// Rows top first, as drawn: '#' blocked, '.' walkable. Cell size 1, origin (0, 0).
struct Drawn {
  // Turns the drawing upside down: cell y = 0 is the last string, so y grows upwards as in world
  // space. Needs at least one row, and no row shorter than the first, which sets the width.
  explicit Drawn(std::vector<std::string> rows) {
    view.height = static_cast<int>(rows.size());
    view.width = static_cast<int>(rows[0].size());
    cells.resize(static_cast<size_t>(view.width * view.height));
    for (int y = 0; y < view.height; ++y)
      for (int x = 0; x < view.width; ++x)
        cells[static_cast<size_t>(y * view.width + x)] = rows[static_cast<size_t>(view.height - 1 - y)][x] == '.';
    // The view points into this object's own cells, so it is set after the resize, and the Drawn
    // must outlive its use. A copy's view would still point at the original's cells.
    view.walkable = cells.data();
    view.cellSize = 1.0f;
  }
  std::vector<uint8_t> cells;
  GridView view;
};

TEST(GridSearchTest, DiagonalMovesNeverCutACorner) {
  Drawn g({"...", "#..", ".#."});
  GridSearch search;
  std::vector<Vec3> path;
  EXPECT_FALSE(search.FindPath(g.view, {0.5f, 0.5f}, {1.5f, 1.5f}, path));  // only a corner joins them
  EXPECT_TRUE(path.empty());
  EXPECT_FALSE(GridSearch::LineOfSight(g.view, {0.5f, 0.5f}, {1.5f, 1.5f}));
  EXPECT_TRUE(GridSearch::LineOfSight(g.view, {1.5f, 1.5f}, {2.5f, 2.5f}));
}

TEST(GridSearchTest, SmoothedPathGoesRoundTheWallInStraightLegs) {
  Drawn g({"......", "..#...", "..#...", "..#...", "......"});
  GridSearch search;
  std::vector<Vec3> path;
  ASSERT_TRUE(search.FindPath(g.view, {0.5f, 2.5f}, {5.2f, 2.7f}, path));
  EXPECT_EQ(path.front(), (Vec3{0.5f, 2.5f, 0}));
  EXPECT_EQ(path.back(), (Vec3{5.2f, 2.7f, 0}));  // the exact target: it is walkable
  ASSERT_GE(path.size(), 3u);                     // it has to bend round the wall's end
  for (size_t i = 1; i < path.size(); ++i) EXPECT_TRUE(GridSearch::LineOfSight(g.view, path[i - 1].XY(), path[i].XY()));
  // Nothing left to pull: no waypoint could be dropped for a straight line past it.
  for (size_t i = 1; i + 1 < path.size(); ++i)
    EXPECT_FALSE(GridSearch::LineOfSight(g.view, path[i - 1].XY(), path[i + 1].XY())) << "waypoint " << i;
}

TEST(GridSearchTest, BlockedOrOutsideEndsMoveToTheNearestWalkableCell) {
  Drawn g({".....", ".###.", ".###.", ".###.", "....."});
  struct Case {
    const char* name;
    Vec2 from, to;
    Vec3 first, last;
  };
  const Case cases[] = {
      {"goal inside the block", {0.5f, 0.5f}, {2.5f, 2.5f}, {0.5f, 0.5f, 0}, {0, 0, 0}},
      {"start inside the block", {2.4f, 1.2f}, {4.5f, 0.5f}, {2.5f, 0.5f, 0}, {4.5f, 0.5f, 0}},
      {"goal off the grid", {0.5f, 0.5f}, {9.0f, 0.4f}, {0.5f, 0.5f, 0}, {4.5f, 0.5f, 0}},
  };
  GridSearch search;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Vec3> path;
    ASSERT_TRUE(search.FindPath(g.view, c.from, c.to, path));
    EXPECT_EQ(path.front(), c.first);
    if (c.last == Vec3{}) {
      // Any walkable cell on the ring around the block is one cell from its centre... the nearest is a
      // side cell, 2 away from the middle.
      EXPECT_NEAR((path.back() - Vec3(c.to)).Length(), 2.0f, 1e-5f);
    } else {
      EXPECT_EQ(path.back(), c.last);
    }
  }
}

TEST(GridSearchTest, NoPathAcrossAClosedWallAndNoneOnAGridWithoutFloor) {
  Drawn walled({"..#..", "..#..", "..#.."});
  Drawn solid({"##", "##"});
  GridSearch search;
  std::vector<Vec3> path;
  EXPECT_FALSE(search.FindPath(walled.view, {0.5f, 0.5f}, {4.5f, 2.5f}, path));
  EXPECT_FALSE(search.FindPath(solid.view, {0.5f, 0.5f}, {1.5f, 1.5f}, path));
  EXPECT_FALSE(search.FindPath(GridView{}, {0, 0}, {1, 1}, path));
}

// Plain Dijkstra under the same move rules: the cost every search must find.
float ReferenceCost(const GridView& g, int sx, int sy, int gx, int gy) {
  // Infinity stands for a cell not reached. It is returned unchanged for a goal without a way,
  // which the caller tests with isfinite.
  std::vector<float> dist(static_cast<size_t>(g.width * g.height), INFINITY);
  using Item = std::pair<float, int>;
  // std::greater puts the smallest distance on top; the default order would give the largest.
  std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
  dist[static_cast<size_t>(sy * g.width + sx)] = 0;
  open.push({0.0f, sy * g.width + sx});
  while (!open.empty()) {
    const auto [d, c] = open.top();
    open.pop();
    // A cell is pushed again when a shorter way to it turns up, and the older entry stays in the
    // queue. Such an outdated entry is skipped here.
    if (d > dist[static_cast<size_t>(c)]) continue;
    const int x = c % g.width, y = c / g.width;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        // x + dx can be -1 or the width, so this relies on Walkable being false outside the grid.
        // Otherwise n would name a cell of another row or lie outside dist.
        if ((!dx && !dy) || !g.Walkable(x + dx, y + dy)) continue;
        // A diagonal step needs both cells beside it open, the same corner rule that the search is
        // tested for.
        if (dx && dy && (!g.Walkable(x + dx, y) || !g.Walkable(x, y + dy))) continue;
        const float nd = d + (dx && dy ? std::sqrt(2.0f) : 1.0f);
        const int n = (y + dy) * g.width + x + dx;
        if (nd < dist[static_cast<size_t>(n)]) {
          dist[static_cast<size_t>(n)] = nd;
          open.push({nd, n});
        }
      }
  }
  return dist[static_cast<size_t>(gy * g.width + gx)];
}

TEST(GridSearchTest, FindsTheShortestCostOnRandomFloors) {
  // Jump points skip cells; they must never skip a shorter way, nor miss a connection.
  std::mt19937 random(7);
  GridSearch search;
  int compared = 0;
  for (int round = 0; round < 300; ++round) {
    // Sides of 5 to 34 cells, drawn separately so that the grids are not all square.
    const int w = 5 + static_cast<int>(random() % 30), h = 5 + static_cast<int>(random() % 30);
    // The blocked share runs from 0.1 to about 0.45, which gives both open floors and broken-up
    // ones without a connection.
    const float density = 0.1f + 0.35f * static_cast<float>(random() % 100) / 100.0f;
    std::vector<uint8_t> cells(static_cast<size_t>(w * h));
    for (auto& c : cells) c = static_cast<float>(random() % 1000) / 1000.0f >= density;
    const GridView g{w, h, cells.data(), {0, 0}, 1.0f};
    const int sx = static_cast<int>(random() % w), sy = static_cast<int>(random() % h);
    const int gx = static_cast<int>(random() % w), gy = static_cast<int>(random() % h);
    if (!g.Walkable(sx, sy) || !g.Walkable(gx, gy) || (sx == gx && sy == gy)) continue;
    std::vector<Vec3> path;
    const bool found = search.FindPath(g, g.CellCenter(sx, sy), g.CellCenter(gx, gy), path);
    const float expected = ReferenceCost(g, sx, sy, gx, gy);
    // Checks both directions: a way must be found where one exists, and none may be reported where
    // the reference finds none.
    ASSERT_EQ(found, std::isfinite(expected)) << "round " << round;
    if (found) {
      // The cost of the grid moves is compared, not the length of path, whose smoothed legs can be
      // shorter. The tolerance allows for floats added up in a different order.
      EXPECT_NEAR(search.LastCost(), expected, 1e-3f) << "round " << round;
      for (size_t i = 1; i < path.size(); ++i) EXPECT_TRUE(GridSearch::LineOfSight(g, path[i - 1].XY(), path[i].XY()));
      ++compared;
    }
  }
  // Rounds with a blocked end, equal ends or no way are not counted, so this makes sure that
  // enough real comparisons were left.
  EXPECT_GT(compared, 100);
}

}  // namespace

// What a remembered trip gives must be what a search from nothing gives: the same waypoints to the last
// bit, the same cost and the same "no way", for exact ends anywhere in the start and goal cells, and
// again after the cells change under a new version (a search that kept its old trips would walk
// through the new walls or around the removed ones).
TEST(GridSearchTest, RememberedTripsGiveWhatAFreshSearchGives) {
  std::mt19937 random(11);
  GridSearch kept;
  int remembered = 0, changed = 0;
  for (int round = 0; round < 60; ++round) {
    const int w = 8 + static_cast<int>(random() % 25), h = 8 + static_cast<int>(random() % 25);
    std::vector<uint8_t> cells(static_cast<size_t>(w * h));
    for (auto& c : cells) c = random() % 100 >= 30;
    struct Trip {
      Vec2 from, to;
    };
    const auto inCell = [&](int x, int y) {  // a point anywhere inside cell (x, y)
      return Vec2{static_cast<float>(x) + static_cast<float>(random() % 1000) / 1000.0f,
                  static_cast<float>(y) + static_cast<float>(random() % 1000) / 1000.0f};
    };
    std::vector<Trip> trips;
    for (int i = 0; i < 6; ++i) {
      const int sx = static_cast<int>(random() % w), sy = static_cast<int>(random() % h);
      const int gx = static_cast<int>(random() % w), gy = static_cast<int>(random() % h);
      // Each trip again from other points of the same two cells.
      for (int again = 0; again < 3; ++again) trips.push_back({inCell(sx, sy), inCell(gx, gy)});
    }
    // Three versions of the floor: as made, with a wall drawn across, with the wall opened again.
    for (int version = 1; version <= 3; ++version) {
      if (version == 2)
        for (int y = 0; y < h; ++y) cells[static_cast<size_t>(y * w + w / 2)] = y == h / 3 ? 1 : 0;
      if (version == 3)
        for (int y = 0; y < h; ++y) cells[static_cast<size_t>(y * w + w / 2)] = 1;
      const GridView g{w, h, cells.data(), {0, 0}, 1.0f, static_cast<uint64_t>(round * 4 + version)};
      for (size_t i = 0; i < trips.size(); ++i) {
        SCOPED_TRACE("round " + std::to_string(round) + " version " + std::to_string(version) + " trip " +
                     std::to_string(i));
        std::vector<Vec3> got, want;
        GridSearch fresh;
        const bool found = kept.FindPath(g, trips[i].from, trips[i].to, got);
        remembered += kept.LastRemembered() ? 1 : 0;
        ASSERT_EQ(found, fresh.FindPath(g, trips[i].from, trips[i].to, want));
        EXPECT_FALSE(fresh.LastRemembered());
        ASSERT_EQ(got, want);
        EXPECT_EQ(kept.LastCost(), fresh.LastCost());
      }
    }
    // The wall must have changed some answer, or the versions prove nothing here.
    std::vector<Vec3> open, walled;
    GridSearch a, b;
    for (int y = 0; y < h; ++y) cells[static_cast<size_t>(y * w + w / 2)] = y == h / 3 ? 1 : 0;
    const GridView walledView{w, h, cells.data(), {0, 0}, 1.0f};
    for (const Trip& t : trips) {
      const bool fw = b.FindPath(walledView, t.from, t.to, walled);
      for (int y = 0; y < h; ++y) cells[static_cast<size_t>(y * w + w / 2)] = 1;
      const bool fo = a.FindPath(walledView, t.from, t.to, open);
      for (int y = 0; y < h; ++y) cells[static_cast<size_t>(y * w + w / 2)] = y == h / 3 ? 1 : 0;
      changed += fw != fo || walled != open ? 1 : 0;
    }
  }
  EXPECT_GT(remembered, 1000);  // the second and third asks of a trip come from memory
  EXPECT_GT(changed, 60);
}

// Unversioned views (0) and views of another size are never answered from memory, even when the
// version number is the same: their cells may differ.
TEST(GridSearchTest, OnlyTheSameVersionAndSizeAreAnsweredFromMemory) {
  Drawn open({"......", "......", "......"});
  Drawn walled({"..#...", "..#...", "..#..."});
  GridSearch search;
  std::vector<Vec3> path;
  const Vec2 from{0.5f, 1.5f}, to{5.5f, 1.5f};
  GridView v = open.view;
  v.version = 7;
  ASSERT_TRUE(search.FindPath(v, from, to, path));
  ASSERT_TRUE(search.FindPath(v, from, to, path));
  EXPECT_TRUE(search.LastRemembered());
  GridView unversioned = walled.view;  // version 0
  EXPECT_FALSE(search.FindPath(unversioned, from, to, path));
  EXPECT_FALSE(search.LastRemembered());
  EXPECT_FALSE(search.FindPath(unversioned, from, to, path));
  EXPECT_FALSE(search.LastRemembered());
  Drawn wider({".......", "...#...", "......."});
  GridView other = wider.view;
  other.version = 7;
  ASSERT_TRUE(search.FindPath(v, from, to, path));  // version 7 again: searched anew after version 0
  EXPECT_FALSE(search.LastRemembered());
  ASSERT_TRUE(search.FindPath(other, {0.5f, 1.5f}, {6.5f, 1.5f}, path));
  EXPECT_FALSE(search.LastRemembered());
  EXPECT_GT(path.size(), 2u);  // round the middle cell of the wider grid, not the straight line of `open`
}
