/*
 * Builds a sequence by handing each child to Tweens::AddChild, which checks it and places it on
 * the timeline. Pauses and callbacks become ordinary children made on the spot. A default-built
 * sequence has no Tweens, so its calls do nothing.
 */
#include "engine/tween/TweenSequence.h"

#include "engine/tween/Tweens.h"

namespace engine {

TweenSequence& TweenSequence::Append(TweenHandle child) {
  // A refused child is not killed: if it was a live top-level tween, it goes on playing by itself.
  if (tweens_) tweens_->AddChild(handle_, child, Tweens::Place::Append, 0.0);
  return *this;
}

// Helpers made here must not outlive a refused add: a stray callback would run on its own.
TweenSequence& TweenSequence::AppendInterval(double seconds) {
  if (!tweens_ || !tweens_->IsAlive(handle_)) return *this;
  const TweenHandle pause = tweens_->Interval(seconds);
  if (!tweens_->AddChild(handle_, pause, Tweens::Place::Append, 0.0)) tweens_->Kill(pause);
  return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> fn) {
  if (!tweens_ || !tweens_->IsAlive(handle_)) return *this;
  // A callback is an interval of zero length whose completion is `fn`, so it fires when the
  // timeline passes its place.
  const TweenHandle call = tweens_->Interval(0.0).OnComplete(std::move(fn));
  if (!tweens_->AddChild(handle_, call, Tweens::Place::Append, 0.0)) tweens_->Kill(call);
  return *this;
}

TweenSequence& TweenSequence::Join(TweenHandle child) {
  if (tweens_) tweens_->AddChild(handle_, child, Tweens::Place::Join, 0.0);
  return *this;
}

TweenSequence& TweenSequence::Insert(double atSeconds, TweenHandle child) {
  if (tweens_) tweens_->AddChild(handle_, child, Tweens::Place::At, atSeconds);
  return *this;
}

TweenSequence& TweenSequence::InsertCallback(double atSeconds, std::function<void()> fn) {
  if (!tweens_ || !tweens_->IsAlive(handle_)) return *this;
  const TweenHandle call = tweens_->Interval(0.0).OnComplete(std::move(fn));
  if (!tweens_->AddChild(handle_, call, Tweens::Place::At, atSeconds)) tweens_->Kill(call);
  return *this;
}

}  // namespace engine
