#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/StateAnimator.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// The listed component when it is there and active, else nullptr.
template <class M>
auto* Live(const M& m, bool unchanged) {
  if (unchanged) return m.component;
  auto* c = m.ref.Get();
  return c && c->ActiveInScene() ? c : nullptr;
}

}  // namespace

AnimationSystem::AnimationSystem(Scene& scene) {
  scene.AddFrameHook([this](Scene& s) { Step(s); });
}

void AnimationSystem::Add(SkeletonAnimation& skeleton) { skeletons_.push_back({&skeleton, &skeleton}); }

void AnimationSystem::Add(StateAnimator& animator) { animators_.push_back({&animator, &animator}); }

void AnimationSystem::SetPosing(bool posing) {
  if (posing == posing_) return;
  posing_ = posing;
  if (!posing_) return;
  for (size_t i = 0; i < skeletons_.size(); ++i)
    if (SkeletonAnimation* s = Live(skeletons_[i], false)) s->PlaceParts(false);
}

void AnimationSystem::Step(Scene& scene) {
  const uint64_t frame = scene.FrameCount();
  const double game = scene.DeltaTime(), real = scene.RealDeltaTime();
  // Placing parts runs no game code; an animator's end event does, and may deactivate or destroy any
  // of them: the version is read again for each.
  const bool unchanged = scene.LookupVersion() == prunedVersion_;
  for (size_t i = 0; i < skeletons_.size(); ++i)
    if (SkeletonAnimation* s = Live(skeletons_[i], unchanged)) s->Advance(game, frame, posing_);
  for (size_t i = 0; i < animators_.size(); ++i)
    if (StateAnimator* a = Live(animators_[i], scene.LookupVersion() == prunedVersion_)) a->Advance(game, real, frame);
  // Those gone or inactive leave; they join again when next activated. Components become inactive
  // (destroyed ones first) only with a change of the scene's lookup version.
  if (scene.LookupVersion() == prunedVersion_) return;
  auto leaves = [](const auto& m) {
    auto* c = m.ref.Get();
    if (c && c->ActiveInScene()) return false;
    if (c) c->registered_ = false;
    return true;
  };
  std::erase_if(skeletons_, leaves);
  std::erase_if(animators_, leaves);
  prunedVersion_ = scene.LookupVersion();
}

}  // namespace engine
