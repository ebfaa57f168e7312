#pragma once
// The music switch: shows "IS_MUSIC_ON"; a press toggles the sound manager's music (which stops or
// starts the background channel and saves the setting).
#include "game/presentation/SwtichBaseButton.h"

class MusicSwitch : public SwtichBaseButton {
  ENGINE_REFLECT(MusicSwitch)

 public:
  void OnClick() override;
  bool IsTurnOn() override;
};
