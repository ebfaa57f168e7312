#pragma once
// The body of every walking character: skeletal animation with skins, a state animator, walking
// animations by direction, facing left or right, idling and sleeping, and the walking speed that
// follows the speed upgrades. Movement itself is MoveCtrl's.
//
// Contracts:
// - SetTarget: while walking, every step sets `direction`, faces it and plays "Walk_behind" (moving
//   up) or "Walk_front"; on arrival it plays "Idle_behind" or "Idle" by the last direction, then runs
//   the caller's callback. A new SetTarget replaces the caller's callbacks at once (MoveCtrl's rule).
// - SetAnim ignores a repeat of the animation already playing; deactivation forgets it, so the first
//   SetAnim after a reuse always takes effect. "Sleep" shows a sleep effect (not attached to the
//   character); any other animation, or the character going inactive, gives it back.
// - Callbacks handed to SetTarget should capture little (a `this`): they are stored, not copied per step.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/core/CharConversationCtrl.h"
#include "game/core/MoveCtrl.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/StateAnimator.h"
class Upgrade;

class AIMove : public CharConversationCtrl {
  ENGINE_REFLECT(AIMove)

 public:
  ::MoveCtrl* MoveCtrl() const { return moveCtrl.Get(); }
  engine::SkeletonAnimation* SkeletonAnimation() const { return skeletonAnimation.Get(); }
  engine::StateAnimator* Anim() const { return anim.Get(); }
  engine::Vec2 Direction() const { return direction; }
  engine::SceneObject* SleepEffect() const { return sleepEffect.Get(); }
  const std::string& AnimationName() const { return animationName; }

  void LoadComponents() override;
  void OnCreated() override;
  void OnActivated() override;
  void OnDeactivated() override;

  void SetTarget(engine::SceneObject* target, std::function<void()> OnMoveToTargetDone,
                 std::function<void(engine::Vec2)> OnDirection = nullptr);
  // Sets the skin by name, back to the setup pose, applied at once (shows in this frame). A name
  // that the skeleton has only in another letter case ("Boss" for "boss") is taken as that skin.
  void SetSkin(std::string_view skin);
  // Mirrors by the x scale of the skeleton's parent: 1 facing right, -1 facing left, kept when d.x is 0.
  virtual void FaceDirection(engine::Vec2 d);
  virtual void SetAnim(std::string_view name);

  // The walking speed of this kind of character, from the saved speeds and the vault.
  void UpdateSpeed();
  void UpgradeHandle(const Upgrade& upgrade);

 protected:
  // Appends every skin name of the skeleton's data, in data order, when `skins` is empty.
  void LoadAllSkins(std::vector<std::string>& skins) const;
  void PlayAnimation(std::string_view name);

  engine::Ref<::MoveCtrl> moveCtrl;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
  engine::Ref<engine::StateAnimator> anim;
  engine::Vec2 direction;
  engine::ObjectRef sleepEffect;
  std::string animationName;

 private:
  void DirectionHandler(engine::Vec2 d);
  void ArriveHandler();

  std::function<void()> onArrive;
  std::function<void(engine::Vec2)> onDirection;
};
