#pragma once
// Claims the offline gold as offered, with one vibration pulse.
#include "game/effects/VibrationUtils.h"
#include "game/ui/OfflineClaimBaseButton.h"

class OfflineClaimButton : public OfflineClaimBaseButton {
  ENGINE_REFLECT(OfflineClaimButton)

 public:
  void OnClick() override {
    Claim(false);
    VibrationUtils::Vibration();
  }
};
