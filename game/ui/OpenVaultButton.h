#pragma once
// The home overlay's vault entry: shows the vault screen, then advances the tutorial.
#include "game/ui/BaseButton.h"

class OpenVaultButton : public BaseButton {
  ENGINE_REFLECT(OpenVaultButton)

 public:
  void OnClick() override;
};
