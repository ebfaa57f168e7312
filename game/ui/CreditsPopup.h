#pragma once
// The credits screen (CREDITS, opened from the settings): who made the game, the font and its
// licence, the libraries and theirs. Its text is content; the popup only carries its name.
#include "game/ui/BasePopup.h"

class CreditsPopup : public BasePopup {
  ENGINE_REFLECT(CreditsPopup)

 public:
  PopupName GetName() const override { return PopupName::CREDITS; }
};
