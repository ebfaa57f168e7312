/*
 * Declares a button without fields that counts as closing a popup.
 */
#pragma once
// Closes the vault screen.
#include "game/ui/BaseButton.h"

class ExitVaultButton : public BaseButton {
  ENGINE_REFLECT(ExitVaultButton)

 public:
  void OnClick() override;
  bool ClosesPopup() const override { return true; }
};
