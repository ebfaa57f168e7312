#pragma once
// The rating prompt's decline button: closes the prompt.
#include "game/ui/BaseButton.h"

class NoThanksButton : public BaseButton {
  ENGINE_REFLECT(NoThanksButton)

 public:
  void OnClick() override;
  bool ClosesPopup() const override { return true; }
};
