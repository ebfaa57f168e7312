#pragma once
// Replaces the running game by the save the confirmation popup offers (its ancestor "ConfirmSavePopup").
#include "game/ui/BaseButton.h"

class ConfirmSaveButton : public BaseButton {
  ENGINE_REFLECT(ConfirmSaveButton)

 public:
  void OnClick() override;
};
