#pragma once
// Closes the vault detail screen (the vault screen stays underneath).
#include "game/ui/BaseButton.h"

class ExitDetailVaultButton : public BaseButton {
  ENGINE_REFLECT(ExitDetailVaultButton)

 public:
  void OnClick() override;
  bool ClosesPopup() const override { return true; }
};
