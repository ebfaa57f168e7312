#pragma once
// The fluent face of one tween, returned by the creating calls of Tweens:
//
//   TweenHandle h = tw.ScaleTo(obj, {1.05f, 1.05f, 1.05f}, 0.3f)
//                       .Ease(Ease::Linear).Loops(-1, LoopType::Yoyo).Owner(this);
//
// Setters act on the pooled record at once; on a dead handle they do nothing. A Tweener converts to its
// TweenHandle; keep the handle, not the Tweener, across frames.
#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Component;
class Tweens;

class Tweener {
 public:
  Tweener() = default;
  Tweener(Tweens* tweens, TweenHandle handle) : tweens_(tweens), handle_(handle) {}

  // The curve of every round (default Linear).
  Tweener& Ease(engine::Ease ease);
  // `count` rounds (-1: forever; 0 counts as 1). Endless loops are only for top-level tweens: inside a
  // sequence they play one round.
  Tweener& Loops(int count, engine::LoopType type = engine::LoopType::Restart);
  // Waits `seconds` of game time before the first round; start values are read when it ends.
  Tweener& Delay(double seconds);
  // Killed (without completion) when `owner` goes inactive or is destroyed. Only top-level tweens
  // consult their owner: inside a sequence, set it on the outermost sequence.
  Tweener& Owner(const Component* owner);
  // Runs exactly once, when the tween reaches its end (or on Kill(complete = true)); never after a plain
  // Kill or when killed for its owner or target. The handle already reads dead when it runs.
  Tweener& OnComplete(std::function<void()> fn);
  // Runs after every step that changed the tween's value.
  Tweener& OnUpdate(std::function<void()> fn);

  TweenHandle Handle() const { return handle_; }
  operator TweenHandle() const { return handle_; }  // NOLINT: a tween is passed around by its handle

 protected:
  Tweens* tweens_ = nullptr;
  TweenHandle handle_;
};

}  // namespace engine
