/*
 * Sends a pooled passer-by on one walk: MoveTo draws a skin and sets the target, and the arrival
 * callback returns the object to its pool.
 */
#include "game/core/CharCtrl.h"

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "game/core/CharSpawner.h"

ENGINE_REGISTER_COMPONENT(CharCtrl, AIMove) { t.Field("skins", &CharCtrl::skins); }

void CharCtrl::LoadComponents() {
  AIMove::LoadComponents();
  LoadAllSkins();
}

void CharCtrl::MoveTo(engine::SceneObject* target) {
  if (!skins.empty()) SetSkin(skins[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(skins.size())))]);
  SetTarget(target, [this] {
    if (CharSpawner* pool = CharSpawner::Instance()) pool->Despawn(Object());
  });
}

void CharCtrl::SetAnim(std::string_view name) {
  // The requested name is remembered, not the one played, so asking for "Walk_behind" twice starts
  // the front walk once.
  if (name == animationName) return;
  animationName.assign(name.data(), name.size());
  PlayAnimation("Walk_front");
}
