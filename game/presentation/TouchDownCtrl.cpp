/*
 * Polls for a pointer press each frame and spawns one effect at that point, converted from screen
 * to world; without a main camera or a spawner the press is dropped.
 */
#include "game/presentation/TouchDownCtrl.h"

#include "engine/content/FieldTraits.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/effects/TouchEffectSpawner.h"

ENGINE_REGISTER_COMPONENT(TouchDownCtrl, BaseBehaviour) {}

void TouchDownCtrl::OnFrame() {
  if (!engine::Input::PressedThisFrame()) return;
  const engine::Camera* cam = engine::Camera::Main();
  TouchEffectSpawner* effect = TouchEffectSpawner::Instance();
  if (!cam || !effect) return;
  engine::Vec3 world = cam->ScreenToWorld(engine::Input::PointerPosition());
  world.z = 0.0f;
  effect->Spawn(world);
}
