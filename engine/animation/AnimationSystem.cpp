#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/StateAnimator.h"
#include "engine/core/Scene.h"

namespace engine {

AnimationSystem::AnimationSystem(Scene& scene) {
  scene.AddFrameHook([this](Scene& s) { Step(s); });
}

void AnimationSystem::Add(SkeletonAnimation& skeleton) { skeletons_.emplace_back(&skeleton); }

void AnimationSystem::Add(StateAnimator& animator) { animators_.emplace_back(&animator); }

void AnimationSystem::SetPosing(bool posing) {
  if (posing == posing_) return;
  posing_ = posing;
  if (!posing_) return;
  for (size_t i = 0; i < skeletons_.size(); ++i)
    if (SkeletonAnimation* s = skeletons_[i].Get(); s && s->ActiveInScene()) s->PlaceParts(false);
}

void AnimationSystem::Step(Scene& scene) {
  const uint64_t frame = scene.FrameCount();
  const double game = scene.DeltaTime(), real = scene.RealDeltaTime();
  for (size_t i = 0; i < skeletons_.size(); ++i)
    if (SkeletonAnimation* s = skeletons_[i].Get(); s && s->ActiveInScene()) s->Advance(game, frame, posing_);
  for (size_t i = 0; i < animators_.size(); ++i)
    if (StateAnimator* a = animators_[i].Get(); a && a->ActiveInScene()) a->Advance(game, real, frame);
  // Those gone or inactive leave; they join again when next activated. Components become inactive
  // (destroyed ones first) only with a change of the scene's lookup version.
  if (scene.LookupVersion() == prunedVersion_) return;
  std::erase_if(skeletons_, [](const Ref<SkeletonAnimation>& r) {
    SkeletonAnimation* s = r.Get();
    if (s && s->ActiveInScene()) return false;
    if (s) s->registered_ = false;
    return true;
  });
  std::erase_if(animators_, [](const Ref<StateAnimator>& r) {
    StateAnimator* a = r.Get();
    if (a && a->ActiveInScene()) return false;
    if (a) a->registered_ = false;
    return true;
  });
  prunedVersion_ = scene.LookupVersion();
}

}  // namespace engine
