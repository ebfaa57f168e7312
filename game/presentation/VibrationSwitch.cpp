#include "game/presentation/VibrationSwitch.h"

#include "engine/core/Application.h"
#include "engine/core/Fields.h"
#include "game/data/Prefs.h"

ENGINE_REGISTER_COMPONENT(VibrationSwitch, SwtichBaseButton) { t.Field("unavailable", &VibrationSwitch::unavailable); }

bool VibrationSwitch::Available() { return engine::Application::GetPlatform().SupportsVibration(); }

void VibrationSwitch::LoadComponents() {
  SwtichBaseButton::LoadComponents();
  if (!unavailable) unavailable = FindChildByName("Unavailable");
}

void VibrationSwitch::OnActivated() {
  SwtichBaseButton::OnActivated();
  const bool available = Available();
  if (engine::SceneObject* note = unavailable.Get()) note->SetActive(!available);
  // A switch that cannot switch takes presses (so nothing behind reacts) but fires nothing.
  SetInteractable(available);
  if (available) return;
  // Nothing to switch here: the saved choice stays as it is for a device that can.
  if (engine::SceneObject* o = on.Get()) o->SetActive(false);
  if (engine::SceneObject* o = off.Get()) o->SetActive(false);
}

void VibrationSwitch::OnClick() {
  if (!Available()) return;  // a click from code on a device without vibration
  SwtichBaseButton::OnClick();
  Prefs::SetIsVibrationOn(isTurnOn);
}

bool VibrationSwitch::IsTurnOn() { return Prefs::IsVibrationOn(); }
