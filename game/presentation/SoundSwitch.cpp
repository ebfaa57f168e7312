/*
 * Ties the effects switch to the saved setting and the sound manager, on top of the base class's
 * flip.
 */
#include "game/presentation/SoundSwitch.h"

#include "engine/content/FieldTraits.h"
#include "game/data/Prefs.h"
#include "game/effects/SoundManager.h"

ENGINE_REGISTER_COMPONENT(SoundSwitch, SwtichBaseButton) {}

void SoundSwitch::OnClick() {
  // Must run first, so that the fallback below saves the flipped isTurnOn and not the old value.
  SwtichBaseButton::OnClick();
  if (SoundManager* sound = SoundManager::Instance())
    sound->ToggleSFX();
  else
    Prefs::SetIsSfxOn(isTurnOn);  // no sound manager: still keep the player's choice
}

bool SoundSwitch::IsTurnOn() { return Prefs::IsSfxOn(); }
