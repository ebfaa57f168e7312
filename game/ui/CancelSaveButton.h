#pragma once
// Closes the confirmation popup (its ancestor "ConfirmSavePopup") and keeps the running game.
#include "game/ui/BaseButton.h"

class CancelSaveButton : public BaseButton {
  ENGINE_REFLECT(CancelSaveButton)

 public:
  void OnClick() override;
  bool ClosesPopup() const override { return true; }
};
