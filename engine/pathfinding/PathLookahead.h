#pragma once
// Searches path requests on a thread of their own between the frame that asks and the frame that
// answers, so the answering frame only hands the waypoints over. Used by PathService.
//
// A search started here reads a copy of the grid's cells taken when it was started (made again only
// when the grid's version moves), never the grid itself. Its answer is handed over only while the
// grid has exactly the cells and geometry it was started on (the same grid, version, size, origin and
// cell size); otherwise the caller searches anew, so every answer is the one a search at answering
// time gives. The caller never waits for the thread: a search not finished when it is due is thrown
// away and searched by the caller.
//
// Builds without threads (the browser build) start nothing: Start() returns -1 and every answer is
// searched by the caller.
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Math.h"
#include "engine/pathfinding/GridSearch.h"
#include "engine/pathfinding/GridView.h"
#include "engine/pathfinding/Path.h"

namespace engine {

class PathGrid;

class PathLookahead {
 public:
  PathLookahead() = default;
  PathLookahead(const PathLookahead&) = delete;
  PathLookahead& operator=(const PathLookahead&) = delete;
  ~PathLookahead();

  // Starts a search on the scanned `grid`'s present cells; its ticket, or -1 when none is started
  // (no threads, or all kSlots searches are out).
  int Start(const PathGrid& grid, Vec2 from, Vec2 to);
  // The answer of ticket `id` into `out` when `grid` is the grid it was started on and still has the
  // same cells and geometry; false otherwise (and when it had not begun). The ticket is spent either way.
  bool Take(int id, const PathGrid& grid, Path& out);
  // Spends a ticket whose answer is no longer wanted.
  void Drop(int id);
  // Waits until every search started has finished (tests and benchmarks that want each answer
  // handed over).
  void Settle();

  static constexpr int kSlots = 32;

 private:
  enum class State : uint8_t { Free, Queued, Running, Done, Dropped };
  struct Slot {
    State state = State::Free;
    const PathGrid* grid = nullptr;  // compared, never read through
    GridView view;                   // walkable points into `cells`
    std::shared_ptr<const std::vector<uint8_t>> cells;
    Vec2 from;
    Vec2 to;
    bool found = false;
    std::vector<Vec3> waypoints;
  };
  static bool SameCells(const GridView& a, const GridView& b);
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;  // the worker: a search queued, or stopping
  std::condition_variable done_;  // Settle: the queue ran empty
  Slot slots_[kSlots];
  int queue_[kSlots] = {};  // tickets in the order they were started, a ring
  int queueHead_ = 0;
  int queueSize_ = 0;
  bool stopping_ = false;
  std::thread worker_;
  GridSearch search_;  // the worker's

  // The last copy of cells handed out (main thread only).
  const PathGrid* copiedGrid_ = nullptr;
  uint64_t copiedVersion_ = 0;
  std::shared_ptr<const std::vector<uint8_t>> copied_;
};

}  // namespace engine
