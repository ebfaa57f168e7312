#pragma once
// The upgrade screen's shortcut to renovation: closes the upgrade screen and shows the renovation
// screen 0.2 s later. The delayed call runs on this component even though the upgrade screen (and
// with it this button) is inactive by then.
#include "game/ui/BaseButton.h"

class OpenRenovateFromUpgradeButton : public BaseButton {
  ENGINE_REFLECT(OpenRenovateFromUpgradeButton)

 public:
  static constexpr double kDelay = 0.2;

  void OnClick() override;
  void OpenRenovarate();
};
