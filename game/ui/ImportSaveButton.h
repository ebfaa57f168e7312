#pragma once
// Reads a save code from the clipboard and asks before it replaces the game (ConfirmSavePopup); a
// code that cannot be used is explained there and changes nothing.
#include "game/ui/BaseButton.h"

class ImportSaveButton : public BaseButton {
  ENGINE_REFLECT(ImportSaveButton)

 public:
  void OnClick() override;
};
