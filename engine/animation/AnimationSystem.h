#pragma once
// Advances the skeletons and state animators of a scene in the frame-hook phase
// (scene.System<AnimationSystem>(), created by the first one activated). Components join when they are
// activated and leave when they are no longer active or are destroyed; a step walks the lists by index,
// so a handler that activates or destroys animated objects never disturbs it.
//
// Posing (on by default): every frame each skeleton places its parts for the time its clip has
// reached. A headless run that nobody watches (the fast-forward simulator) turns it off: skeletons
// still count their clips' time and change clips, skins and views, but leave their parts where they
// are; turning it on again places every skeleton's parts at once. State animators are unaffected
// (their end events drive the game).
#include <cstdint>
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

  bool Posing() const { return posing_; }
  void SetPosing(bool posing);

 private:
  void Step(Scene& scene);

  // A listed component, and its handle for when it may be gone.
  template <class T>
  struct Member {
    T* component;
    Ref<T> ref;
  };
  std::vector<Member<SkeletonAnimation>> skeletons_;
  std::vector<Member<StateAnimator>> animators_;
  // The scene's lookup version when the lists were last pruned: while it stands, nothing in the scene
  // became inactive or was destroyed, so every listed component is still there and active and is
  // reached without a handle lookup.
  uint64_t prunedVersion_ = ~uint64_t{0};
  bool posing_ = true;
};

}  // namespace engine
