/*
 * Ties the music switch to the saved setting and the sound manager; the base class flips the faces
 * and this class applies the result.
 */
#include "game/presentation/MusicSwitch.h"

#include "engine/content/FieldTraits.h"
#include "game/data/Prefs.h"
#include "game/effects/SoundManager.h"

ENGINE_REGISTER_COMPONENT(MusicSwitch, SwtichBaseButton) {}

void MusicSwitch::OnClick() {
  // Must run first: the fallback below saves isTurnOn, which has to hold the flipped value by
  // then.
  SwtichBaseButton::OnClick();
  if (SoundManager* sound = SoundManager::Instance())
    sound->ToggleMusic();
  else
    Prefs::SetIsMusicOn(isTurnOn);  // no sound manager: still keep the player's choice
}

bool MusicSwitch::IsTurnOn() { return Prefs::IsMusicOn(); }
