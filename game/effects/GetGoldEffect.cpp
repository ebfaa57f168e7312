/*
 * Writes an amount into a text and floats its canvas upwards. Show neither hides nor despawns the
 * object, so the caller has to end the effect.
 */
#include "game/effects/GetGoldEffect.h"

#include "engine/content/FieldTraits.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/data/NumberFormat.h"

ENGINE_REGISTER_COMPONENT(GetGoldEffect, BaseBehaviour) {
  t.Field("text", &GetGoldEffect::text).Field("canvas", &GetGoldEffect::canvas);
}

void GetGoldEffect::LoadComponents() {
  BaseBehaviour::LoadComponents();
  if (!text) text = Object()->GetComponentInChildren<engine::Text>(true);
  if (!canvas) canvas = FindChildByName("Canvas");
}

void GetGoldEffect::Show(double value, float seconds) {
  if (text) text->SetText(NumberFormat::Format(value));
  engine::SceneObject* floating = canvas.Get();
  engine::Scene* scene = GetScene();
  if (!floating || !scene) return;
  engine::Vec3 local = floating->LocalPosition();
  // A reused effect still has the height where its last float ended, so y starts again from 0
  // while x and z are kept.
  local.y = 0.0f;
  floating->SetLocalPosition(local);
  scene->System<engine::Tweens>().LocalMoveYTo(floating, 1.0f, seconds).Owner(this);
}
