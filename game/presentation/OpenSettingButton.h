#pragma once
// Opens the settings screen.
#include "game/ui/BaseButton.h"

class OpenSettingButton : public BaseButton {
  ENGINE_REFLECT(OpenSettingButton)

 public:
  void OnClick() override;
};
