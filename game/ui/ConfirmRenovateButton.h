#pragma once
// The confirm button of the question asked before leaving a restaurant: RenovateConfirmPopup::Confirm().
#include "game/ui/BaseButton.h"

class ConfirmRenovateButton : public BaseButton {
  ENGINE_REFLECT(ConfirmRenovateButton)

 public:
  void OnClick() override;
};
