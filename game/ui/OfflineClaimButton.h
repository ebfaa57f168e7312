#pragma once
// Claims the offline gold as offered.
#include "game/ui/OfflineClaimBaseButton.h"

class OfflineClaimButton : public OfflineClaimBaseButton {
  ENGINE_REFLECT(OfflineClaimButton)

 public:
  void OnClick() override { Claim(false); }
};
