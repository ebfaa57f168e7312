#pragma once
// The effects switch: shows "IS_SFX_ON"; a press flips the sound manager's effects and saves them.
#include "game/presentation/SwtichBaseButton.h"

class SoundSwitch : public SwtichBaseButton {
  ENGINE_REFLECT(SoundSwitch)

 public:
  void OnClick() override;
  bool IsTurnOn() override;
};
