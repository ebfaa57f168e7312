#pragma once
// Advances the skeletons and state animators of a scene in the frame-hook phase
// (scene.System<AnimationSystem>(), created by the first one activated). Components join when they are
// activated and leave when they are no longer active or are destroyed; a step walks the lists by index,
// so a handler that activates or destroys animated objects never disturbs it.
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class Scene;
class SkeletonAnimation;
class StateAnimator;

class AnimationSystem {
 public:
  explicit AnimationSystem(Scene& scene);
  AnimationSystem(const AnimationSystem&) = delete;
  AnimationSystem& operator=(const AnimationSystem&) = delete;

  void Add(SkeletonAnimation& skeleton);
  void Add(StateAnimator& animator);

 private:
  void Step(Scene& scene);

  std::vector<Ref<SkeletonAnimation>> skeletons_;
  std::vector<Ref<StateAnimator>> animators_;
};

}  // namespace engine
