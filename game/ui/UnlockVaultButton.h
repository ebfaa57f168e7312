#pragma once
// The vault screen's unlock button (inside "UnlockPanel"): unlocks the first locked vault item for
// its gem price. A price of 0 shows the free face and succeeds with any gems, taking nothing. Too few
// gems: the toast "Not Enough Gem" and nothing changes. A paid unlock advances the tutorial.
// With nothing left to unlock (price -1) a press does nothing.
#include "game/ui/VaultButton.h"

class UnlockVaultButton : public VaultButton {
  ENGINE_REFLECT(UnlockVaultButton)

 public:
  // UpdateUI(), then follows VaultCtrl::OnUnlockVault while active.
  void OnActivated() override;
  void UpdateUI() override;
  void OnClick() override;

  double GemUnlockVault() const { return gemUnlockVault; }

 private:
  double gemUnlockVault = 0.0;
};
