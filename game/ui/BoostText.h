#pragma once
// The boost caption: "BOOST x{0}" with what one rewarded-ad boost multiplies profit by (twice the
// vault's boost factor). Refreshed on activation and on every VaultCtrl::OnUnlockVault and
// BoostCtrl::OnBoostChanged while active, through the object's own UpgradeVaultHandle (so a
// TotalBoostText shows its own text).
#include "game/ui/BaseText.h"

class BoostText : public BaseText {
  ENGINE_REFLECT(BoostText)

 public:
  static constexpr const char* kFormat = "BOOST x{0}";

  void OnActivated() override;
  virtual void UpgradeVaultHandle();
};
