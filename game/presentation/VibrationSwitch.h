#pragma once
// The vibration switch: shows and saves "IS_VIBRATION_ON", which VibrationUtils honours.
#include "game/presentation/SwtichBaseButton.h"

class VibrationSwitch : public SwtichBaseButton {
  ENGINE_REFLECT(VibrationSwitch)

 public:
  void OnClick() override;
  bool IsTurnOn() override;
};
