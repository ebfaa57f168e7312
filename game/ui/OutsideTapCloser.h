#pragma once
// The dim around a popup's panel: a tap there closes the popup as its close button would
// (BasePopup::Close). Only on popups that have a close button; the panel above takes its own taps.
#include "game/ui/BaseButton.h"

class OutsideTapCloser : public BaseButton {
  ENGINE_REFLECT(OutsideTapCloser)

 public:
  void OnClick() override;
};
