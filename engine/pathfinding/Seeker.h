#pragma once
// The path requester of a moving character, on its mover object.
//
//   seeker->StartPath(root->Position(), target->Position(), [this](const Path& p) { OnPathComplete(p); });
//
// Contracts:
// - The answer always comes later: in the frame-hook phase of a frame after the one StartPath was called
//   in (never inside StartPath), through `onComplete`, on the main thread. The Path it receives is
//   only valid during the call; copy what you keep.
// - One request per seeker: a StartPath while another is unanswered replaces it; the older callback
//   then never runs. CancelPath drops the unanswered request without an answer.
// - A request is also dropped (no answer) when the seeker is deactivated or destroyed. A seeker that is
//   inactive when it asks is answered as usual.
// - The grid is `grid` when set, else PathGrid::Find of the scene at answering time; with no grid the
//   answer is an error.
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/pathfinding/Path.h"

namespace engine {

class PathGrid;

class Seeker : public Component {
  ENGINE_REFLECT(Seeker)

 public:
  using Callback = std::function<void(const Path&)>;

  void StartPath(Vec3 from, Vec3 to, Callback onComplete);
  void CancelPath();
  // True when no request is waiting for its answer.
  bool IsDone() const { return !pending_; }

  Ref<PathGrid> Grid() const { return grid; }
  void SetGrid(Ref<PathGrid> g) { grid = g; }

  void OnDeactivated() override { CancelPath(); }

 private:
  friend class PathService;

  Ref<PathGrid> grid;

  Vec3 from_;
  Vec3 to_;
  Callback callback_;
  uint32_t ticket_ = 0;
  bool pending_ = false;
};

}  // namespace engine
