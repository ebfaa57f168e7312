#pragma once
// A tween made of other tweens on one timeline:
//
//   tw.CreateSequence()
//       .Append(tw.JumpTo(gem, landing, 2.5f, 1, 0.5f).Ease(Ease::OutQuad))
//       .AppendInterval(0.2)
//       .Append(tw.MoveTo(gem, counter, 0.8f).Ease(Ease::InQuart))
//       .OnComplete([] { ... });
//
// Timeline rules:
// - Append puts a child after everything added so far; Join starts it with the previously added child;
//   Insert places it at a time; Add (for CreateParallel groups) is Insert at 0. The sequence ends when its
//   last child ends, so a parallel group completes when all of its children have completed.
// - A child reads its start values when the timeline reaches it, so a move appended after a jump starts
//   where the jump landed. Within one step children are advanced in the order they were added; a child's
//   OnComplete runs when the timeline passes its end.
// - Children must be fresh (created in this frame, not yet stepped) and not in another sequence; a child
//   belongs to the sequence from then on: Kill on it acts on the outermost sequence. Children cannot be
//   added once the sequence has started.
// - A child whose target was destroyed is skipped (its value and callbacks are dropped); the rest of the
//   sequence plays on and still completes.
#include <functional>

#include "engine/tween/Tweener.h"

namespace engine {

class TweenSequence : public Tweener {
 public:
  TweenSequence() = default;
  TweenSequence(Tweens* tweens, TweenHandle handle) : Tweener(tweens, handle) {}

  TweenSequence& Append(TweenHandle child);
  TweenSequence& AppendInterval(double seconds);
  TweenSequence& AppendCallback(std::function<void()> fn);
  TweenSequence& Join(TweenHandle child);
  TweenSequence& Insert(double atSeconds, TweenHandle child);
  TweenSequence& InsertCallback(double atSeconds, std::function<void()> fn);
  TweenSequence& Add(TweenHandle child) { return Insert(0.0, child); }

  // The options of Tweener, returning the sequence so that chains keep their type.
  TweenSequence& Ease(engine::Ease ease) {
    Tweener::Ease(ease);
    return *this;
  }
  TweenSequence& Loops(int count, engine::LoopType type = engine::LoopType::Restart) {
    Tweener::Loops(count, type);
    return *this;
  }
  TweenSequence& Delay(double seconds) {
    Tweener::Delay(seconds);
    return *this;
  }
  TweenSequence& Owner(const Component* owner) {
    Tweener::Owner(owner);
    return *this;
  }
  TweenSequence& OnComplete(std::function<void()> fn) {
    Tweener::OnComplete(std::move(fn));
    return *this;
  }
  TweenSequence& OnUpdate(std::function<void()> fn) {
    Tweener::OnUpdate(std::move(fn));
    return *this;
  }
};

}  // namespace engine
