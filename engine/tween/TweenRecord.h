#pragma once
// Internal to engine/tween: one pooled tween (a leaf that animates one value, an interval, a callback
// or a sequence of children). Game code uses Tweens, Tweener and TweenSequence instead.
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

enum class TweenKind : uint8_t { Free, Scale, Move, LocalMove, LocalMoveY, Jump, Float, Interval, Sequence };

inline constexpr uint32_t kNoTween = std::numeric_limits<uint32_t>::max();

struct TweenChild {
  uint32_t index = kNoTween;
  double start = 0.0;      // in the parent's time, seconds
  double lastTime = -1.0;  // child-local time it was last rendered at; < 0: never
  bool done = false;       // its end was passed in the parent's current round (completion fired)
};

struct TweenRecord {
  uint32_t generation = 1;
  TweenKind kind = TweenKind::Free;
  bool retired = false;  // finished or killed; the slot is recycled once no step is running
  bool started = false;  // start values captured
  bool needsTarget = false;
  uint32_t parent = kNoTween;  // the sequence holding it; kNoTween for a top-level tween
  uint64_t createdFrame = 0;

  ObjectRef target;
  HandleId owner;
  Ease ease = Ease::Linear;
  int loops = 1;  // -1: forever
  LoopType loopType = LoopType::Restart;
  double duration = 0.0;  // one round; for sequences the end of the last child
  double delay = 0.0;
  double elapsed = 0.0;  // top-level only: game time since it was created

  Vec3 from, to;
  float jumpPower = 0.0f;
  int jumpCount = 1;
  std::function<void(float)> setter;
  std::function<void()> onComplete;
  std::function<void()> onUpdate;

  std::vector<TweenChild> children;  // sequences; Append goes at `duration`, the end so far
  double lastStart = 0.0;            // sequences: start of the last added child, for Join
  int64_t lastRound = 0;             // sequences: round of the last render

  // Delay plus every round; infinite for endless loops.
  double Span() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return delay + duration * loops;
  }
};

}  // namespace engine
