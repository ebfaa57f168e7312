/*
 * Keeps the shown state in isTurnOn and makes exactly one of the two faces active to match it.
 */
#include "game/presentation/SwtichBaseButton.h"

#include "engine/core/Fields.h"

ENGINE_REGISTER_COMPONENT(SwtichBaseButton, BaseButton) {
  t.Field("on", &SwtichBaseButton::on).Field("off", &SwtichBaseButton::off);
}

void SwtichBaseButton::LoadComponents() {
  BaseButton::LoadComponents();
  if (!on) on = Object()->Child(0);
  if (!off) off = Object()->Child(1);
}

void SwtichBaseButton::OnActivated() {
  BaseButton::OnActivated();
  // Read again on each activation, so a setting changed while the switch was inactive shows
  // correctly.
  isTurnOn = IsTurnOn();
  UpdateFaces();
}

void SwtichBaseButton::OnClick() {
  isTurnOn = !isTurnOn;
  UpdateFaces();
}

void SwtichBaseButton::UpdateFaces() {
  if (engine::SceneObject* o = on.Get()) o->SetActive(isTurnOn);
  if (engine::SceneObject* o = off.Get()) o->SetActive(!isTurnOn);
}
