/*
 * Changes the options of a tween by looking its record up anew in each call, so a dead handle, or
 * a Tweener without a Tweens, makes the call a no-op that can still be chained. Loops, delay and
 * owner are refused inside a sequence, because AddChild has already taken them into account.
 */
#include "engine/tween/Tweener.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace engine {

Tweener& Tweener::Ease(engine::Ease ease) {
  if (TweenRecord* r = tweens_ ? tweens_->Find(handle_) : nullptr) r->ease = ease;
  return *this;
}

Tweener& Tweener::Loops(int count, engine::LoopType type) {
  TweenRecord* r = tweens_ ? tweens_->Find(handle_) : nullptr;
  if (!r) return *this;
  if (r->parent != kNoTween) {
    // The sequence has already laid out its timeline with the old length.
    LogWarning("Tweens: Loops on a tween already inside a sequence is ignored (set it before adding)");
    return *this;
  }
  // Any negative count becomes -1, the one value for endless; 0 becomes 1.
  r->loops = count < 0 ? -1 : std::max(1, count);
  r->loopType = type;
  return *this;
}

Tweener& Tweener::Delay(double seconds) {
  TweenRecord* r = tweens_ ? tweens_->Find(handle_) : nullptr;
  if (!r) return *this;
  // Elapsed time includes the delay, so changing it after the start would shift the progress.
  if (r->parent != kNoTween || r->started) {
    LogWarning("Tweens: Delay on a started tween or one inside a sequence is ignored");
    return *this;
  }
  r->delay = std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0;
  return *this;
}

Tweener& Tweener::Owner(const Component* owner) {
  TweenRecord* r = tweens_ ? tweens_->Find(handle_) : nullptr;
  if (!r) return *this;
  if (r->parent != kNoTween) {
    LogWarning("Tweens: the owner of a tween inside a sequence is ignored; set it on the outermost sequence");
    return *this;
  }
  const bool had = !r->owner.IsNull();
  r->owner = owner ? owner->Id() : HandleId{};
  const bool has = !r->owner.IsNull();
  // ownedCount_ counts live top-level tweens with an owner, and KillOwnedBy returns at once when
  // it is 0. Replacing one owner by another must leave it unchanged.
  if (has && !had) ++tweens_->ownedCount_;
  if (had && !has) --tweens_->ownedCount_;
  return *this;
}

Tweener& Tweener::OnComplete(std::function<void()> fn) {
  if (TweenRecord* r = tweens_ ? tweens_->Find(handle_) : nullptr) r->onComplete = std::move(fn);
  return *this;
}

Tweener& Tweener::OnUpdate(std::function<void()> fn) {
  if (TweenRecord* r = tweens_ ? tweens_->Find(handle_) : nullptr) r->onUpdate = std::move(fn);
  return *this;
}

}  // namespace engine
