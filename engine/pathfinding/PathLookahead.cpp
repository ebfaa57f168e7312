/*
 * Runs path searches on one worker thread over a fixed set of slots, whose index is the caller's
 * ticket. Start fills a free slot and queues it, Run pops it and searches without the lock, and
 * Take or Drop spends the ticket. The mutex guards the slots' states and the queue; the
 * copied-cells members are touched by Start alone and need no lock. A slot spent before its search
 * ends is only marked Dropped, and the worker frees it.
 */
#include "engine/pathfinding/PathLookahead.h"

#include "engine/pathfinding/PathGrid.h"

namespace engine {

PathLookahead::~PathLookahead() {
  if (!worker_.joinable()) return;
  {
    // The flag is set under the lock so the worker cannot miss it between its test and its sleep.
    // A search under way runs to its end before the join returns; queued ones are abandoned.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  worker_.join();
}

// Version 0 matches nothing, not even itself.
bool PathLookahead::SameCells(const GridView& a, const GridView& b) {
  return a.version != 0 && a.version == b.version && a.width == b.width && a.height == b.height &&
         a.origin.x == b.origin.x && a.origin.y == b.origin.y && a.cellSize == b.cellSize;
}

int PathLookahead::Start(const PathGrid& grid, Vec2 from, Vec2 to) {
#ifdef __EMSCRIPTEN__
  (void)grid;
  (void)from;
  (void)to;
  return -1;
#else
  const GridView view = grid.View();
  if (!grid.Scanned() || view.version == 0 || !view.walkable) return -1;
  if (&grid != copiedGrid_ || view.version != copiedVersion_ || !copied_) {
    // A rescan changed the cells (or another grid asks): the searches started from now on read a new
    // copy; those under way keep theirs.
    const size_t n = static_cast<size_t>(view.width) * static_cast<size_t>(view.height);
    copied_ = std::make_shared<const std::vector<uint8_t> >(view.walkable, view.walkable + n);
    copiedGrid_ = &grid;
    copiedVersion_ = view.version;
  }
  int id = -1;
  {
    std::lock_guard lock(mutex_);
    if (queueSize_ == kSlots) return -1;
    for (int i = 0; i < kSlots; ++i)
      if (slots_[i].state == State::Free) {
        id = i;
        break;
      }
    if (id < 0) return -1;
    Slot& s = slots_[id];
    s.state = State::Queued;
    s.grid = &grid;
    s.cells = copied_;
    s.view = view;
    // The view must point into the slot's own copy, which the shared pointer keeps alive even
    // after a rescan replaces copied_.
    s.view.walkable = s.cells->data();
    s.from = from;
    s.to = to;
    // With head 30 and 3 queued, the new ticket goes to (30 + 3) % 32 = 1.
    queue_[(queueHead_ + queueSize_) % kSlots] = id;
    ++queueSize_;
    if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
  return id;
#endif
}

bool PathLookahead::Take(int id, const PathGrid& grid, Path& out) {
  if (id < 0 || id >= kSlots) return false;
  std::lock_guard lock(mutex_);
  Slot& s = slots_[id];
  if (s.state == State::Queued || s.state == State::Running) {
    // Not finished: the frame does not wait for the thread (it may not even be running); the caller
    // searches, and this one is thrown away when it ends.
    s.state = State::Dropped;
    return false;
  }
  if (s.state != State::Done) return false;
  s.state = State::Free;
  if (s.grid != &grid || !SameCells(s.view, grid.View())) {
    s.cells.reset();
    return false;
  }
  out.error = !s.found;
  out.waypoints.assign(s.waypoints.begin(), s.waypoints.end());
  s.cells.reset();
  return true;
}

void PathLookahead::Settle() {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] {
    if (queueSize_ > 0) return false;
    for (const Slot& s : slots_)
      if (s.state == State::Running) return false;
    return true;
  });
}

void PathLookahead::Drop(int id) {
  if (id < 0 || id >= kSlots) return;
  std::lock_guard lock(mutex_);
  Slot& s = slots_[id];
  if (s.state == State::Done) {
    s.state = State::Free;
    s.cells.reset();
  } else if (s.state == State::Queued || s.state == State::Running) {
    s.state = State::Dropped;
  }
}

void PathLookahead::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || queueSize_ > 0; });
    if (stopping_) return;
    const int id = queue_[queueHead_];
    queueHead_ = (queueHead_ + 1) % kSlots;
    --queueSize_;
    Slot& s = slots_[id];
    if (s.state == State::Dropped) {  // taken back before it began
      s.state = State::Free;
      s.cells.reset();
      if (queueSize_ == 0) done_.notify_all();
      continue;
    }
    s.state = State::Running;
    const GridView view = s.view;
    const Vec2 from = s.from, to = s.to;
    lock.unlock();
    // The slot's waypoints are written without the lock: Take reads them only in Done, and Start
    // reuses only Free slots.
    const bool found = search_.FindPath(view, from, to, s.waypoints);
    lock.lock();
    s.found = found;
    if (s.state == State::Dropped) {
      s.state = State::Free;
      s.cells.reset();
    } else {
      s.state = State::Done;
    }
    // Only an empty queue can satisfy Settle, and this one worker has nothing Running here.
    if (queueSize_ == 0) done_.notify_all();
  }
}

}  // namespace engine
