#pragma once
// The leave question's "STAY": closes it (the question's close button).
#include "game/ui/BaseButton.h"

class StayInGameButton : public BaseButton {
  ENGINE_REFLECT(StayInGameButton)

 public:
  void OnClick() override;
  bool ClosesPopup() const override { return true; }
};
