#pragma once
// The tween system of a scene: tweens turn elapsed game time into progress t in [0, 1], pass it through
// an easing curve and write the value (scale, position, a float through a setter), optionally looping.
//
//   engine::Tweens& tw = scene.System<engine::Tweens>();
//   TweenHandle pulse = tw.ScaleTo(machine, {1.05f, 1.05f, 1.05f}, 0.3f)
//                           .Loops(-1, LoopType::Yoyo).Owner(this);
//   tw.Kill(pulse);                 // stops where it stands, no completion
//   tw.ScaleTo(machine, Vec3::One(), 0.3f);
//
// Timing (frame step 4, the frame-hook phase; game delta, so the time scale applies):
// - A tween created during a frame takes its first step in the next frame; it reaches its end, and
//   completes, in the first frame in which the game time since its creation is >= delay + duration ×
//   rounds (within kTimeEpsilon) — the same rule as WaitSeconds. A zero duration completes at its first
//   step. Start values are read at the first step (after the delay), not at creation.
// - Top-level tweens are stepped in creation order.
//
// Ending (each runs at most once; the handle reads dead from the moment it happens):
// - reaching the end: the final value is written, then OnComplete runs;
// - Kill(h): stops where it stands, no completion; Kill(h, true) writes the final value (for endless loops,
//   the end of the current round's forward leg) and runs OnComplete. Killing a dead handle does nothing;
// - its owner component halts (goes inactive or is destroyed): killed without completion, at once;
// - its target object was destroyed: killed without completion at its next step; a dead target is never
//   touched.
//
// Tweens may be created, killed or completed from inside any callback, including the tween's own.
// Records are pooled: once warm, stepping allocates nothing. Main thread only.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenRecord.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/Tweener.h"

namespace engine {

class Component;
class Scene;
class SceneObject;

class Tweens {
 public:
  explicit Tweens(Scene& scene);
  ~Tweens();
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  // --- leaf tweens (target required; a null target gives a dead Tweener and logs an error) ----------------
  Tweener ScaleTo(SceneObject* target, Vec3 localScale, double duration);
  Tweener MoveTo(SceneObject* target, Vec3 worldPosition, double duration);
  Tweener LocalMoveTo(SceneObject* target, Vec3 localPosition, double duration);
  // Local y only ("height"); x and z are left to whoever else moves the object.
  Tweener LocalMoveYTo(SceneObject* target, float localY, double duration);
  // To `worldPosition` along `jumpCount` arcs, each `jumpPower` world units high (world up, y); the
  // easing curve drives the progress along the way, the arcs follow it.
  Tweener JumpTo(SceneObject* target, Vec3 worldPosition, float jumpPower, int jumpCount, double duration);
  // From `from` to `to`, handed to `setter` on every step (no target; nothing to outlive but its owner).
  Tweener Float(float from, float to, double duration, std::function<void(float)> setter);
  // A pause: nothing but time, then OnComplete.
  Tweener Interval(double duration);

  // --- compositions (see TweenSequence.h) ----------------------------------------------------------------
  TweenSequence CreateSequence();
  // A sequence meant for Add: every child starts at 0 and the group completes when all have completed.
  TweenSequence CreateParallel();

  // --- control ---------------------------------------------------------------------------------------------
  void Kill(TweenHandle handle, bool complete = false);
  // Kills every top-level tween targeting `target`; returns how many.
  int KillTweensOf(const SceneObject* target, bool complete = false);
  // What a halt of `owner` does (called by the engine's halt hook); returns how many were killed.
  int KillOwnedBy(const Component& owner);
  bool IsAlive(TweenHandle handle) const;
  // Live top-level tweens.
  size_t ActiveCount() const;

  Scene& GetScene() const { return scene_; }

 private:
  friend class Tweener;
  friend class TweenSequence;

  struct Root {
    uint32_t index;
    uint32_t generation;
  };
  enum class Place { Append, Join, At };

  TweenRecord* Find(TweenHandle handle);
  const TweenRecord* Find(TweenHandle handle) const;
  TweenHandle Create(TweenKind kind, SceneObject* target, double duration);
  TweenHandle Handle(uint32_t index) const { return {index, records_[index].generation}; }
  bool Alive(uint32_t index, uint32_t generation) const;
  bool Alive(const Root& root) const { return Alive(root.index, root.generation); }
  uint32_t Outermost(uint32_t index) const;
  // False (logged) when the sequence or the child cannot take part.
  bool AddChild(TweenHandle sequence, TweenHandle child, Place place, double at);

  void Step(uint64_t frame, double delta);
  // Renders the record at `time` since its own start (delay included). Returns false when the top-level
  // tween `root` died in a callback, so the caller stops at once.
  // `toEnd` puts it exactly on its final value (the end of the last round; of the first for endless loops).
  bool Render(uint32_t index, double time, bool backward, bool toEnd, const Root& root);
  bool RenderChildren(uint32_t index, double time, int64_t round, bool backward, const Root& root);
  void Start(TweenRecord& r);
  void Apply(TweenRecord& r, float progress);
  void Finish(uint32_t index, bool runCompletion);
  void Retire(uint32_t index);
  void FlushRetired();

  Scene& scene_;
  std::deque<TweenRecord> records_;  // a deque: records never move while callbacks create more
  std::vector<uint32_t> free_;
  std::vector<uint32_t> retired_;
  std::vector<uint32_t> flushing_;
  std::vector<Root> roots_;  // top-level tweens, creation order
  int depth_ = 0;            // > 0 while stepping or running callbacks: retired slots wait
  size_t ownedCount_ = 0;    // top-level tweens with an owner, so halts of other components cost nothing
};

}  // namespace engine
