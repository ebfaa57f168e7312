/*
 * Drives a character's walking, facing, animation, skin and speed. SetTarget gives the move
 * controller two handlers: one turns the body and picks the walk animation as the direction
 * changes, the other picks the idle animation on arrival and then calls the caller's callback.
 * Both go through SetAnim, which ignores repeats and also takes and returns the sleep effect.
 * Speed is set on activation and again when a matching upgrade arrives.
 */
#include "game/core/AIMove.h"

#include <cctype>

#include "engine/core/Fields.h"
#include "game/core/ChefStaffCtrl.h"
#include "game/core/CustomerCtrl.h"
#include "game/core/OrderStaffCtrl.h"
#include "game/core/SleepEffectSpawner.h"
#include "game/core/StaffCtrl.h"
#include "game/data/Prefs.h"
#include "game/data/Upgrade.h"
#include "game/economy/UpgradeCtrl.h"
#include "game/economy/VaultCtrl.h"

ENGINE_REGISTER_COMPONENT(AIMove, CharConversationCtrl) {
  t.Field("moveCtrl", &AIMove::moveCtrl)
      .Field("skeletonAnimation", &AIMove::skeletonAnimation)
      .Field("anim", &AIMove::anim);
}

namespace {
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  // Equal lengths also keep b[i] in range below. The casts there matter because std::tolower is
  // undefined for negative char values.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}
}  // namespace

void AIMove::LoadComponents() {
  CharConversationCtrl::LoadComponents();
  if (!moveCtrl) moveCtrl = Object()->GetComponentInChildren<::MoveCtrl>(true);
  if (!skeletonAnimation) skeletonAnimation = Object()->GetComponentInChildren<engine::SkeletonAnimation>(true);
  if (!anim) anim = Object()->GetComponentInChildren<engine::StateAnimator>(true);
}

void AIMove::OnCreated() {
  CharConversationCtrl::OnCreated();
  if (engine::SkeletonAnimation* skeleton = skeletonAnimation.Get(); skeleton && skeleton->Data())
    skeleton->Initialize();
}

void AIMove::OnActivated() {
  CharConversationCtrl::OnActivated();
  // Speeds may have changed while the character was inactive, so each activation reads them
  // afresh.
  UpdateSpeed();
  Listen(UpgradeCtrl::OnUpgrade, [this](::Upgrade& upgrade) { UpgradeHandle(upgrade); });
}

void AIMove::OnDeactivated() {
  CharConversationCtrl::OnDeactivated();
  // Without this, a character that is activated again and asks for the animation it had last would
  // be taken for a repeat and SetAnim would not start it.
  animationName.clear();
  // The effect is not attached to the character: give it back with it, so a character taken from the
  // pool again never holds an effect that another one may be showing by then.
  if (sleepEffect)
    if (SleepEffectSpawner* pool = SleepEffectSpawner::Instance()) pool->Despawn(sleepEffect.Get());
  sleepEffect.Reset();
}

void AIMove::SetTarget(engine::SceneObject* target, std::function<void()> OnMoveToTargetDone,
                       std::function<void(engine::Vec2)> OnDirection) {
  // Both callbacks are stored before the controller is called, so a handler that runs during that
  // call already finds the new ones. Without a move controller they are stored but no movement
  // starts.
  onArrive = std::move(OnMoveToTargetDone);
  onDirection = std::move(OnDirection);
  if (!moveCtrl) return;
  moveCtrl->SetTarget(
      target, [this] { ArriveHandler(); }, [this](engine::Vec2 d) { DirectionHandler(d); });
}

void AIMove::DirectionHandler(engine::Vec2 d) {
  // Remembered for ArriveHandler, so the idle pose matches the last walk: (0, 1) gives Walk_behind
  // then Idle_behind, while (1, 0) gives Walk_front then Idle.
  direction = d;
  FaceDirection(d);
  SetAnim(d.y > 0.0f ? "Walk_behind" : "Walk_front");
  if (onDirection) onDirection(d);
}

void AIMove::ArriveHandler() {
  SetAnim(direction.y > 0.0f ? "Idle_behind" : "Idle");
  if (onArrive) {
    // The callback may give this character a new target, which replaces onArrive.
    auto done = onArrive;
    done();
  }
}

void AIMove::SetSkin(std::string_view skin) {
  engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
  if (!skeleton) return;
  std::string_view name = skin;
  // An exact match wins and ends the search; otherwise the last name that differs only in case is
  // used. With skins "Red" and "red", asking for "Red" gives "Red" and asking for "RED" gives
  // "red". With no match the requested name is passed on unchanged.
  for (const std::string& known : skeleton->SkinNames()) {
    if (known == skin) {
      name = known;
      break;
    }
    if (SameIgnoringCase(known, skin)) name = known;
  }
  if (!skeleton->SetSkin(name)) return;
  // The reset has to come before ApplyPose, which lays the current pose over it; in the other
  // order the reset would wipe that pose out.
  skeleton->SetToSetupPose();
  skeleton->ApplyPose();
}

void AIMove::LoadAllSkins(std::vector<std::string>& skins) const {
  // A list that already has entries is left alone.
  if (!skins.empty()) return;
  if (const engine::SkeletonAnimation* skeleton = skeletonAnimation.Get())
    skins.assign(skeleton->SkinNames().begin(), skeleton->SkinNames().end());
}

void AIMove::PlayAnimation(std::string_view name) {
  if (engine::SkeletonAnimation* skeleton = skeletonAnimation.Get()) skeleton->SetAnimation(0, name, true);
}

void AIMove::FaceDirection(engine::Vec2 d) {
  engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
  engine::SceneObject* body = skeleton ? skeleton->Object()->Parent() : nullptr;
  if (!body) return;
  // The body is mirrored through the sign of its x scale. A purely vertical direction passes
  // neither test and keeps the current side. The scale is written as a whole, so any other y or z
  // scale set on this object is lost.
  float x = body->LocalScale().x;
  if (d.x > 0.0f) x = 1.0f;
  if (d.x < 0.0f) x = -1.0f;
  body->SetLocalScale({x, 1.0f, 1.0f});
}

void AIMove::SetAnim(std::string_view name) {
  // A repeated call would otherwise restart the looping animation, and a repeated "Sleep" would
  // take a second effect and lose track of the first.
  if (name == animationName) return;
  animationName.assign(name.data(), name.size());
  PlayAnimation(name);
  const bool sleep = name == "Sleep";
  if (engine::StateAnimator* animator = anim.Get(); animator && animator->HasParameter("Sleep"))
    animator->SetBool("Sleep", sleep);
  if (sleep) {
    SleepEffectSpawner* pool = SleepEffectSpawner::Instance();
    if (!pool) return;
    if (engine::SceneObject* effect = pool->Spawn(Object()->Position())) {
      // Kept so that the next change of animation, or deactivation, can give the effect back to
      // its pool.
      sleepEffect = effect;
      effect->SetActive(true);
    }
  } else if (sleepEffect) {
    if (SleepEffectSpawner* pool = SleepEffectSpawner::Instance()) pool->Despawn(sleepEffect.Get());
    sleepEffect.Reset();
  }
}

void AIMove::UpdateSpeed() {
  if (!moveCtrl) return;
  // Characters of none of the classes below move at 1. A customer's stored speed is multiplied by
  // the vault's bonus: 2 with a multiplier of 1.5 gives 3, and without a vault it stays 2.
  float speed = 1.0f;
  if (dynamic_cast<CustomerCtrl*>(this)) {
    const VaultCtrl* vault = VaultCtrl::Instance();
    speed = Prefs::CustomerSpeed() * (vault ? vault->GetMultiCustomerSpeed() : 1.0f);
  } else if (dynamic_cast<StaffCtrl*>(this) || dynamic_cast<OrderStaffCtrl*>(this)) {
    speed = Prefs::StaffSpeed();
  } else if (dynamic_cast<ChefStaffCtrl*>(this)) {
    speed = Prefs::ChefSpeed();
  }
  moveCtrl->SetMoveSpeed(speed);
}

// Every listening character gets each upgrade and reacts only to the one for its own role. The
// amount is not taken from the upgrade: UpdateSpeed reads the stored speeds again, so the new
// value must be saved before the event is raised.
void AIMove::UpgradeHandle(const Upgrade& upgrade) {
  const UpgradeEnum kind = upgrade.UpgradeEnum();
  const bool matches = (kind == UpgradeEnum::CUSTOMER_WALK_FATER && dynamic_cast<CustomerCtrl*>(this)) ||
                       (kind == UpgradeEnum::STAFF_WALK_FASTER &&
                        (dynamic_cast<StaffCtrl*>(this) || dynamic_cast<OrderStaffCtrl*>(this))) ||
                       (kind == UpgradeEnum::CHEF_WALK_FASTER && dynamic_cast<ChefStaffCtrl*>(this));
  if (matches) UpdateSpeed();
}
