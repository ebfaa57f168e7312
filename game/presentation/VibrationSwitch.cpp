/*
 * Saves the switch state after the base click handling has run, and reads it back from the same
 * preference.
 */
#include "game/presentation/VibrationSwitch.h"

#include "engine/content/FieldTraits.h"
#include "game/data/Prefs.h"

ENGINE_REGISTER_COMPONENT(VibrationSwitch, SwtichBaseButton) {}

void VibrationSwitch::OnClick() {
  SwtichBaseButton::OnClick();
  Prefs::SetIsVibrationOn(isTurnOn);
}

bool VibrationSwitch::IsTurnOn() { return Prefs::IsVibrationOn(); }
