#pragma once
// Closes the popup it sits in (the nearest ancestor with a BasePopup): the close buttons of the
// statistics and credits screens.
#include "game/ui/BaseButton.h"

class HidePopupButton : public BaseButton {
  ENGINE_REFLECT(HidePopupButton)

 public:
  void OnClick() override;
};
