// Sections: halt hook · creation (leaf kinds, sequences, adding children) · lookups · control (kill,
// owners) · stepping (roots each frame, rendering a record and a sequence's children, pooling).
#include "engine/tween/Tweens.h"
#include "engine/core/Check.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Sequence.h"

namespace engine {
namespace {

// Halt hooks are plain functions; they reach the tween systems of the halting component's scene here.
std::vector<Tweens*>& Instances() {
  // Built on the first call, so the list exists before the first Tweens adds itself, whatever the
  // order of static initialisation.
  static std::vector<Tweens*> instances;
  return instances;
}

void OnComponentHalt(Component& component) {
  Scene* scene = component.GetScene();
  if (!scene) return;
  for (Tweens* t : Instances())
    if (&t->GetScene() == scene) t->KillOwnedBy(component);
}

// The comma expression registers the hook once, as the constant is initialised, however many
// Tweens are created later.
const bool kHaltHookRegistered = (RegisterHaltHook(&OnComponentHalt), true);

// NaN, infinite, negative and zero lengths all become 0, which Render treats as already at the
// end, so it never divides by such a duration.
double SaneDuration(double seconds) { return std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0; }

}  // namespace

Tweens::Tweens(Scene& scene) : scene_(scene) {
  (void)kHaltHookRegistered;
  Instances().push_back(this);
  scene.AddFrameHook([this](Scene& s) { Step(s.FrameCount(), s.DeltaTime()); });
}

// From here on a halting component no longer reaches this instance through the halt hook.
Tweens::~Tweens() { std::erase(Instances(), this); }

// --- creation ----------------------------------------------------------------------------------------------

TweenHandle Tweens::Create(TweenKind kind, SceneObject* target, double duration) {
  uint32_t index;
  // Freed slots are reused first. Their callbacks and children were cleared in FlushRetired, and
  // their generation was raised in Retire, so handles from the slot's earlier use do not match the
  // new tween.
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(records_.size());
    records_.emplace_back();
  }
  TweenRecord& r = records_[index];
  r.kind = kind;
  r.retired = false;
  r.started = false;
  // A tween created without a target and one whose target was destroyed both read null from Get();
  // this flag tells them apart.
  r.needsTarget = target != nullptr;
  r.parent = kNoTween;
  r.createdFrame = scene_.FrameCount();
  r.target = target;
  r.owner = {};
  r.ease = Ease::Linear;
  r.loops = 1;
  r.loopType = LoopType::Restart;
  r.duration = SaneDuration(duration);
  r.delay = 0.0;
  r.elapsed = 0.0;
  r.from = {};
  r.to = {};
  r.jumpPower = 0.0f;
  r.jumpCount = 1;
  r.lastStart = 0.0;
  r.lastRound = 0;
  // Every new record starts as a root, even one about to join a sequence. AddChild only sets its
  // parent, and the sweep at the end of Step drops the entry.
  roots_.push_back({index, r.generation});
  return {index, r.generation};
}

Tweener Tweens::ScaleTo(SceneObject* target, Vec3 localScale, double duration) {
  if (!ENGINE_EXPECT(target, "a target object for the tween")) return Tweener(this, {});
  const TweenHandle h = Create(TweenKind::Scale, target, duration);
  // Only the goal is stored here; Start reads the starting scale from the object when the tween is
  // first rendered.
  records_[h.index].to = localScale;
  return Tweener(this, h);
}

Tweener Tweens::MoveTo(SceneObject* target, Vec3 worldPosition, double duration) {
  if (!ENGINE_EXPECT(target, "a target object for the tween")) return Tweener(this, {});
  const TweenHandle h = Create(TweenKind::Move, target, duration);
  records_[h.index].to = worldPosition;
  return Tweener(this, h);
}

Tweener Tweens::LocalMoveTo(SceneObject* target, Vec3 localPosition, double duration) {
  if (!ENGINE_EXPECT(target, "a target object for the tween")) return Tweener(this, {});
  const TweenHandle h = Create(TweenKind::LocalMove, target, duration);
  records_[h.index].to = localPosition;
  return Tweener(this, h);
}

Tweener Tweens::LocalMoveYTo(SceneObject* target, float localY, double duration) {
  if (!ENGINE_EXPECT(target, "a target object for the tween")) return Tweener(this, {});
  const TweenHandle h = Create(TweenKind::LocalMoveY, target, duration);
  records_[h.index].to = {0.0f, localY, 0.0f};
  return Tweener(this, h);
}

Tweener Tweens::JumpTo(SceneObject* target, Vec3 worldPosition, float jumpPower, int jumpCount, double duration) {
  if (!ENGINE_EXPECT(target, "a target object for the tween")) return Tweener(this, {});
  const TweenHandle h = Create(TweenKind::Jump, target, duration);
  TweenRecord& r = records_[h.index];
  r.to = worldPosition;
  r.jumpPower = jumpPower;
  // A count of zero or less becomes one; with 0 the arc term in Apply would stay flat.
  r.jumpCount = std::max(1, jumpCount);
  return Tweener(this, h);
}

Tweener Tweens::Float(float from, float to, double duration, std::function<void(float)> setter) {
  const TweenHandle h = Create(TweenKind::Float, nullptr, duration);
  TweenRecord& r = records_[h.index];
  // Unlike the object tweens, the start value is known now. Start leaves it alone because there is
  // no target to read from.
  r.from = {from, 0.0f, 0.0f};
  r.to = {to, 0.0f, 0.0f};
  r.setter = std::move(setter);
  return Tweener(this, h);
}

Tweener Tweens::Interval(double duration) { return Tweener(this, Create(TweenKind::Interval, nullptr, duration)); }

// The duration begins at 0 and grows with each AddChild.
TweenSequence Tweens::CreateSequence() { return TweenSequence(this, Create(TweenKind::Sequence, nullptr, 0.0)); }

// Nothing marks the record as parallel; the start time chosen for each child makes it so.
TweenSequence Tweens::CreateParallel() { return CreateSequence(); }

bool Tweens::AddChild(TweenHandle sequence, TweenHandle child, Place place, double at) {
  TweenRecord* s = Find(sequence);
  TweenRecord* c = Find(child);
  if (!ENGINE_EXPECT(s && s->kind == TweenKind::Sequence, "a live sequence to add to")) return false;
  // A parent takes the span of this sequence once, when it is added. Growing it afterwards would
  // leave the parent's duration and the later start times wrong.
  if (!ENGINE_EXPECT(!s->started && s->parent == kNoTween,
                     "a sequence that has not started and is in no other sequence (it cannot grow then)"))
    return false;
  // The elapsed test also rejects a tween still waiting out its delay, which has been stepped but
  // is not yet marked as started.
  if (!ENGINE_EXPECT(c && child != sequence && c->parent == kNoTween && !c->started && !(c->elapsed > 0.0),
                     "a fresh tween, in no other sequence, to add to the sequence"))
    return false;
  // An endless child has no end from which the sequence's duration could be computed.
  if (c->loops < 0) {
    LogWarning("Tweens: an endless loop inside a sequence plays one round");
    c->loops = 1;
  }
  // ownedCount_ covers top-level tweens only. Retire skips the decrement for children, so this one
  // is not counted off twice.
  if (!c->owner.IsNull()) --ownedCount_;  // the outermost sequence's owner rules from now on
  // Append 0.3 s, Join 0.5 s, then Append again, without delays or loops: the first two start at 0
  // and the duration becomes 0.5, so the third starts at 0.5. A negative explicit time is moved up
  // to 0.
  const double start = place == Place::Append ? s->duration : place == Place::Join ? s->lastStart : std::max(0.0, at);
  c->parent = sequence.index;
  // The last time starts at -1, which no real local time equals, so the child is rendered when
  // first reached even if its local time is 0.
  s->children.push_back({child.index, start, -1.0, false});
  s->lastStart = start;
  // The maximum keeps a short joined child from shortening the sequence.
  s->duration = std::max(s->duration, start + c->Span());
  return true;
}

// --- lookups -----------------------------------------------------------------------------------------------

TweenRecord* Tweens::Find(TweenHandle handle) {
  if (handle.IsNull() || handle.index >= records_.size()) return nullptr;
  TweenRecord& r = records_[handle.index];
  // The generation rejects handles from an earlier use of the slot. The pointer survives later
  // creations because the deque does not move its records.
  return r.generation == handle.generation && !r.retired && r.kind != TweenKind::Free ? &r : nullptr;
}

const TweenRecord* Tweens::Find(TweenHandle handle) const { return const_cast<Tweens*>(this)->Find(handle); }

bool Tweens::Alive(uint32_t index, uint32_t generation) const {
  // A freed slot fails as well, since it stays marked retired until Create takes it again.
  return index < records_.size() && records_[index].generation == generation && !records_[index].retired;
}

bool Tweens::IsAlive(TweenHandle handle) const { return Find(handle) != nullptr; }

uint32_t Tweens::Outermost(uint32_t index) const {
  while (records_[index].parent != kNoTween) index = records_[index].parent;
  return index;
}

size_t Tweens::ActiveCount() const {
  size_t n = 0;
  // Until the next sweep, roots_ can still hold dead tweens and tweens that have since joined a
  // sequence; neither is counted.
  for (const Root& r : roots_) n += Alive(r) && records_[r.index].parent == kNoTween ? 1 : 0;
  return n;
}

// --- control -----------------------------------------------------------------------------------------------

void Tweens::Kill(TweenHandle handle, bool complete) {
  if (!IsAlive(handle)) return;
  // Children are not killed alone: a handle to one ends the whole outermost sequence around it.
  const uint32_t index = Outermost(handle.index);
  TweenRecord& r = records_[index];
  const Root root{index, r.generation};
  // While the depth is above zero, slots are only queued for reuse, so r stays valid if a callback
  // kills this tween or others.
  ++depth_;
  // With the target destroyed there is nothing to write the final value to, so even a completing
  // kill only retires the tween.
  const bool targetGone = r.needsTarget && !r.target.Get();
  if (complete && !targetGone) {
    if (Render(index, r.Span(), false, true, root) && Alive(root)) Finish(index, true);
  } else {
    Retire(index);
  }
  --depth_;
  FlushRetired();
}

int Tweens::KillTweensOf(const SceneObject* target, bool complete) {
  if (!ENGINE_EXPECT(target, "a target object whose tweens to kill")) return 0;
  int killed = 0;
  // Completions run inside Kill and may append to roots_, so the loop goes by index and copies the
  // entry instead of holding iterators or references.
  for (size_t i = 0; i < roots_.size(); ++i) {
    const Root root = roots_[i];
    // Sequences have no target of their own and their children are skipped, so a tween inside a
    // sequence is not reached by this call.
    if (!Alive(root) || records_[root.index].parent != kNoTween) continue;
    if (records_[root.index].target.Get() != target) continue;
    Kill(Handle(root.index), complete);
    ++killed;
  }
  return killed;
}

int Tweens::KillOwnedBy(const Component& owner) {
  if (ownedCount_ == 0) return 0;
  const HandleId id = owner.Id();
  int killed = 0;
  // Retire runs no callbacks, and the raised depth holds back their destruction until after the
  // loop, so roots_ cannot change while it is iterated.
  ++depth_;
  for (const Root& root : roots_) {
    if (!Alive(root)) continue;
    const TweenRecord& r = records_[root.index];
    if (r.parent == kNoTween && r.owner == id) {
      Retire(root.index);
      ++killed;
    }
  }
  --depth_;
  FlushRetired();
  return killed;
}

// --- stepping ----------------------------------------------------------------------------------------------

void Tweens::Step(uint64_t frame, double delta) {
  ++depth_;
  // Tweens created by callbacks during this pass are appended to roots_ and skipped: their first step is
  // in the next frame.
  for (size_t i = 0; i < roots_.size(); ++i) {
    const Root root = roots_[i];
    if (!Alive(root)) continue;
    TweenRecord& r = records_[root.index];
    // A tween created in frame 10 is passed over in frame 10 and takes its first step in frame 11,
    // with that frame's delta.
    if (r.parent != kNoTween || r.createdFrame >= frame) continue;
    if (r.needsTarget && !r.target.Get()) {
      Retire(root.index);
      continue;
    }
    r.elapsed += delta;
    const double span = r.Span();
    // On the finishing step the exact span is rendered rather than the elapsed time, so a long
    // frame does not overshoot.
    const bool finished = r.elapsed + kTimeEpsilon >= span;
    if (!Render(root.index, finished ? span : r.elapsed, false, finished, root)) continue;
    if (finished && Alive(root)) Finish(root.index, true);
  }
  // Entries are erased only here, after the pass, because the loop above relies on stable indices.
  // The order of the remaining roots, and so the stepping order, is kept.
  std::erase_if(roots_, [this](const Root& r) { return !Alive(r) || records_[r.index].parent != kNoTween; });
  --depth_;
  FlushRetired();
}

bool Tweens::Render(uint32_t index, double time, bool backward, bool toEnd, const Root& root) {
  TweenRecord& r = records_[index];
  if (r.needsTarget && !r.target.Get()) return true;  // inside a sequence: skipped, the rest plays on
  double t = time - r.delay;
  // During the delay nothing is written and no start value is read. A tween that has already
  // started and is rewound to before its delay ends goes back to its start values instead.
  if (t < 0.0 && !toEnd) {
    if (!r.started) return true;
    t = 0.0;
  }
  // The start values are read once and kept, so later rounds begin from the same place and not
  // from where the last one ended.
  if (!r.started) Start(r);

  int64_t round;
  double u;
  // The end needs its own case: with duration 0.5, 3 rounds and t = 1.5, the division below would
  // give round 3 at progress 0, while this gives round 2 at progress 1. For a Yoyo with 2 rounds
  // the last round is 1, which is reversed, so it ends on the start values.
  if (toEnd || r.duration <= 0.0 || (r.loops > 0 && t + kTimeEpsilon >= r.duration * r.loops)) {
    round = r.loops > 0 ? r.loops - 1 : 0;
    u = 1.0;
  } else {
    // With duration 0.5 and t = 0.8 this is round 1 at progress 0.6; in a Yoyo, round 1 runs back,
    // so the progress becomes 0.4.
    round = static_cast<int64_t>(std::floor(t / r.duration));
    u = std::clamp((t - static_cast<double>(round) * r.duration) / r.duration, 0.0, 1.0);
  }
  const bool reversed = r.loopType == LoopType::Yoyo && round % 2 == 1;
  if (reversed) u = 1.0 - u;

  if (r.kind == TweenKind::Sequence) {
    // Going backward, the seam is not played out, since a rewind fires no completions.
    if (round != r.lastRound && !backward) {
      // Entering a new round: the previous one first plays out to its end, so that children's and
      // callbacks' completions at the seam are not skipped (rounds skipped whole in one long frame are).
      const bool lastReversed = r.loopType == LoopType::Yoyo && r.lastRound % 2 == 1;
      if (!RenderChildren(index, lastReversed ? 0.0 : r.duration, r.lastRound, lastReversed, root)) return false;
    }
    const double at = static_cast<double>(EaseValue(r.ease, static_cast<float>(u))) * r.duration;
    // At progress 1 the exact duration is passed, so children ending there reach their end
    // whatever the curve returns. A reversed round inside a parent that itself runs backward moves
    // forward again, hence the inequality.
    if (!RenderChildren(index, u >= 1.0 ? r.duration : at, round, backward != reversed, root)) return false;
  } else {
    Apply(r, static_cast<float>(u));
    // A Float's setter is user code and may have killed the root.
    if (!Alive(root)) return false;
  }
  if (r.onUpdate) {
    r.onUpdate();
    if (!Alive(root)) return false;
  }
  return true;
}

bool Tweens::RenderChildren(uint32_t index, double time, int64_t round, bool backward, const Root& root) {
  TweenRecord& s = records_[index];
  if (round != s.lastRound) {
    for (TweenChild& c : s.children) c.done = false;  // a new round: completions fire again
    s.lastRound = round;
  }
  // Children not reached (any more) go back to their start values, latest first, so that an earlier
  // child on the same target writes last: a restarted jump-then-move begins where the jump begins.
  for (size_t i = s.children.size(); i-- > 0;) {
    TweenChild& c = s.children[i];
    // Children not yet reached (-1) or already at their start (0) need no rewinding.
    if (time + kTimeEpsilon < c.start && c.lastTime > 0.0) {
      c.lastTime = 0.0;
      if (!Render(c.index, 0.0, true, false, root)) return false;
    }
  }
  for (TweenChild& c : s.children) {
    // The tolerance can let a child in slightly before its start, which is why its local time is
    // clamped to 0 below.
    if (time + kTimeEpsilon < c.start) continue;
    TweenRecord& child = records_[c.index];
    const double span = child.Span();
    const bool atEnd = time - c.start + kTimeEpsilon >= span;
    const double local = atEnd ? span : std::max(0.0, time - c.start);
    // A child is written only when its own time moved: a finished child does not overwrite what later
    // children or callbacks did to the same object.
    if (local != c.lastTime) {
      c.lastTime = local;
      if (!Render(c.index, local, backward, atEnd, root)) return false;
    }
    // Completion is tracked apart from the time test above: a zero-length child has local time 0
    // in every round, so from the second round on it is not rendered again, yet it still completes
    // because the new round cleared its flag.
    if (atEnd && !c.done && !backward) {
      c.done = true;
      // A child whose target is gone was skipped by Render, and its completion is skipped too.
      if (child.onComplete && !(child.needsTarget && !child.target.Get())) {
        child.onComplete();
        if (!Alive(root)) return false;
      }
    }
  }
  return true;
}

void Tweens::Start(TweenRecord& r) {
  r.started = true;
  SceneObject* o = r.target.Get();
  // Float, Interval and Sequence records have no target and leave here.
  if (!o) return;
  switch (r.kind) {
    case TweenKind::Scale: r.from = o->LocalScale(); break;
    case TweenKind::Move:
    case TweenKind::Jump: r.from = o->Position(); break;
    case TweenKind::LocalMove:
    case TweenKind::LocalMoveY: r.from = o->LocalPosition(); break;
    default: break;
  }
}

void Tweens::Apply(TweenRecord& r, float progress) {
  const float e = EaseValue(r.ease, progress);
  if (r.kind == TweenKind::Float) {
    if (r.setter) r.setter(r.from.x + (r.to.x - r.from.x) * e);
    return;
  }
  SceneObject* o = r.target.Get();
  if (!o) return;
  switch (r.kind) {
    case TweenKind::Scale: o->SetLocalScale(Vec3::Lerp(r.from, r.to, e)); break;
    case TweenKind::Move: o->SetPosition(Vec3::Lerp(r.from, r.to, e)); break;
    case TweenKind::LocalMove: o->SetLocalPosition(Vec3::Lerp(r.from, r.to, e)); break;
    case TweenKind::LocalMoveY: {
      Vec3 p = o->LocalPosition();
      p.y = r.from.y + (r.to.y - r.from.y) * e;
      o->SetLocalPosition(p);
      break;
    }
    case TweenKind::Jump: {
      Vec3 p = Vec3::Lerp(r.from, r.to, e);
      // Each of the jumps is a parabola over its share of the way; none is left at the end.
      const float along = e * static_cast<float>(r.jumpCount);
      const float f = e >= 1.0f ? 0.0f : along - std::floor(along);
      p.y += r.jumpPower * 4.0f * f * (1.0f - f);
      o->SetPosition(p);
      break;
    }
    default: break;
  }
}

void Tweens::Finish(uint32_t index, bool runCompletion) {
  TweenRecord& r = records_[index];
  Retire(index);  // the handle reads dead inside the completion already
  // This is the completion of the top-level tween; those of its children were run by
  // RenderChildren.
  if (runCompletion && r.onComplete) {
    ++depth_;  // keeps the record (and its callback) in place while the callback runs
    r.onComplete();
    --depth_;
  }
}

void Tweens::Retire(uint32_t index) {
  TweenRecord& r = records_[index];
  // Retiring twice must do nothing, or the index would enter free_ twice and two new tweens would
  // share one slot.
  if (r.retired || r.kind == TweenKind::Free) return;
  r.retired = true;
  // Raising the generation is what makes existing handles and Root copies read dead at once. On
  // wrap-around 0 is skipped.
  if (++r.generation == 0) r.generation = 1;
  if (r.parent == kNoTween && !r.owner.IsNull()) --ownedCount_;
  for (const TweenChild& c : r.children) Retire(c.index);
  // The callbacks stay in the record for now, because one of them may be running.
  retired_.push_back(index);
}

void Tweens::FlushRetired() {
  // Dropping a callback may destroy what it captured, which may kill more tweens: loop until calm.
  while (depth_ == 0 && !retired_.empty()) {
    // Destroying a callback's captures can call back into Kill. The raised depth makes the nested
    // flush return at once, so flushing_ is not changed under the loop; the new entries wait in
    // retired_ for the next turn.
    ++depth_;
    flushing_.swap(retired_);
    for (uint32_t i : flushing_) {
      TweenRecord& r = records_[i];
      r.kind = TweenKind::Free;
      r.target.Reset();
      r.owner = {};
      r.setter = nullptr;
      r.onComplete = nullptr;
      r.onUpdate = nullptr;
      r.children.clear();
      // The slot is offered for reuse only after it is cleared, so a tween created from a
      // capture's destructor cannot land in a half-emptied record.
      free_.push_back(i);
    }
    flushing_.clear();
    --depth_;
  }
}

}  // namespace engine
