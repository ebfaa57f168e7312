#include "game/core/AIMove.h"

#include "engine/content/FieldTraits.h"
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
  t.Field("moveCtrl", &AIMove::moveCtrl);
}

engine::SkeletonAnimation* AIMove::SkeletonAnimation() const { return nullptr; }
engine::StateAnimator* AIMove::Anim() const { return nullptr; }

void AIMove::LoadComponents() {
  CharConversationCtrl::LoadComponents();
  if (!moveCtrl) moveCtrl = Object()->GetComponentInChildren<::MoveCtrl>(true);
}

void AIMove::OnCreated() { CharConversationCtrl::OnCreated(); }

void AIMove::OnActivated() {
  CharConversationCtrl::OnActivated();
  UpdateSpeed();
  Listen(UpgradeCtrl::OnUpgrade, [this](::Upgrade& upgrade) { UpgradeHandle(upgrade); });
}

void AIMove::OnDeactivated() {
  CharConversationCtrl::OnDeactivated();
  animationName.clear();
}

void AIMove::SetTarget(engine::SceneObject* target, std::function<void()> OnMoveToTargetDone,
                       std::function<void(engine::Vec2)> OnDirection) {
  onArrive = std::move(OnMoveToTargetDone);
  onDirection = std::move(OnDirection);
  if (!moveCtrl) return;
  moveCtrl->SetTarget(
      target, [this] { ArriveHandler(); }, [this](engine::Vec2 d) { DirectionHandler(d); });
}

void AIMove::DirectionHandler(engine::Vec2 d) {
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

void AIMove::SetSkin(std::string_view) {}

void AIMove::LoadAllSkins(std::vector<std::string>&) const {}

void AIMove::PlayAnimation(std::string_view) {}

void AIMove::FaceDirection(engine::Vec2 d) {
  engine::SceneObject* body = Object();
  if (body->ChildCount() == 0) return;
  (void)d;
}

void AIMove::SetAnim(std::string_view name) {
  if (name == animationName) return;
  animationName.assign(name.data(), name.size());
  PlayAnimation(name);
  const bool sleep = name == "Sleep";
  if (sleep) {
    SleepEffectSpawner* pool = SleepEffectSpawner::Instance();
    if (!pool) return;
    if (engine::SceneObject* effect = pool->Spawn(Object()->Position())) {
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

void AIMove::UpgradeHandle(const Upgrade& upgrade) {
  const UpgradeEnum kind = upgrade.UpgradeEnum();
  const bool matches =
      (kind == UpgradeEnum::CUSTOMER_WALK_FATER && dynamic_cast<CustomerCtrl*>(this)) ||
      (kind == UpgradeEnum::STAFF_WALK_FASTER &&
       (dynamic_cast<StaffCtrl*>(this) || dynamic_cast<OrderStaffCtrl*>(this))) ||
      (kind == UpgradeEnum::CHEF_WALK_FASTER && dynamic_cast<ChefStaffCtrl*>(this));
  if (matches) UpdateSpeed();
}
