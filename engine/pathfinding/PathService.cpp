/*
 * Answers the seekers' path requests from a first-in, first-out queue, a limited number each
 * frame. Enqueue stores the seeker's current ticket, and Step, run from the scene's frame hook,
 * answers an entry only if the seeker is still pending under that ticket. Replaced and cancelled
 * requests therefore stay queued until Step reaches them and passes over them.
 */
#include "engine/pathfinding/PathService.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/pathfinding/PathGrid.h"
#include "engine/pathfinding/Seeker.h"

namespace engine {

PathService::PathService(Scene& scene) : scene_(scene) {
  // The hook captures `this`, so the service must outlive the hook's last run.
  scene.AddFrameHook([this](Scene& s) { Step(s); });
}

size_t PathService::PendingCount() const {
  size_t n = 0;
  for (size_t i = head_; i < queue_.size(); ++i) {
    const Seeker* s = queue_[i].seeker.Get();
    n += s && s->pending_ && s->ticket_ == queue_[i].ticket ? 1 : 0;
  }
  return n;
}

void PathService::Enqueue(Seeker& seeker) {
  queue_.push_back({Ref<Seeker>(&seeker), seeker.ticket_, scene_.FrameCount()});
}

bool PathService::FindPath(PathGrid& grid, Vec3 from, Vec3 to, Path& out) {
  if (!grid.Scanned()) grid.Scan();
  out.error = !search_.FindPath(grid.View(), from.XY(), to.XY(), out.waypoints);
  return !out.error;
}

void PathService::Step(Scene& scene) {
  const uint64_t frame = scene.FrameCount();
  int answered = 0;
  // Answers may ask again (new entries land at the back, stamped with this frame, and wait).
  while (head_ < queue_.size() && answered < requestsPerFrame_) {
    // Copied, because a callback below may enqueue and reallocate queue_.
    const Entry e = queue_[head_];
    if (e.frame >= frame) break;  // asked during this frame: the answer is due in a later one
    ++head_;
    Seeker* seeker = e.seeker.Get();
    // Skipped entries cost no search, so they do not count towards the frame's limit.
    if (!seeker || !seeker->pending_ || seeker->ticket_ != e.ticket) continue;  // replaced, cancelled, gone
    ++answered;
    // The request is closed before the callback runs, so a callback can call StartPath on the same
    // seeker and its new request is kept.
    seeker->pending_ = false;
    Seeker::Callback callback = std::move(seeker->callback_);
    seeker->callback_ = nullptr;

    PathGrid* grid = seeker->grid.Get();
    if (!grid) grid = PathGrid::Find(scene);
    if (grid) {
      FindPath(*grid, seeker->from_, seeker->to_, answer_);
    } else {
      LogWarning("PathService: no PathGrid in the scene; the path request of " + seeker->Object()->PathName() +
                 " fails");
      answer_.error = true;
      answer_.waypoints.clear();
    }
    // answer_ is overwritten by the next request, so the callback must copy what it keeps.
    if (callback) callback(answer_);
  }
  if (head_ == queue_.size()) {
    queue_.clear();
    head_ = 0;
  } else if (head_ > 64 && head_ * 2 > queue_.size()) {
    // Drops the answered front once it is over half the queue: with 65 of 100 entries done, 35
    // move down.
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(head_));
    head_ = 0;
  }
}

}  // namespace engine
