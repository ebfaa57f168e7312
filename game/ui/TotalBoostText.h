#pragma once
// The total profit multiplier: "x{0}" with BoostCtrl::GetBoost() (2 without a timed boost), on the
// same events as BoostText.
#include "game/ui/BoostText.h"

class TotalBoostText : public BoostText {
  ENGINE_REFLECT(TotalBoostText)

 public:
  static constexpr const char* kTotalFormat = "x{0}";

  void UpgradeVaultHandle() override;
};
