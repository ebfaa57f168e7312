#pragma once
// The detail screen's upgrade button: raises the shown vault item one level for the price of the next
// level's entry. At the maximum level it shows "Max" and a press does nothing. The free face shows
// for a price of 0 (and for an item still locked); too few gems: the toast "Not Enough Gem". A paid
// upgrade advances the tutorial; the resulting VaultCtrl::OnUnlockVault refreshes the screens.
#include "engine/core/Handle.h"
#include "game/ui/VaultButton.h"

class DetailVaultPopup;
class VaultSO;

class UpgradeVaultButton : public VaultButton {
  ENGINE_REFLECT(UpgradeVaultButton)

 public:
  // Also "Max", and the DetailVaultPopup of the nearest ancestor named "DetailVaultPopup".
  void LoadComponents() override;
  // Sets the item, then UpdateUI().
  void SetVault(VaultSO* v);
  void UpdateUI() override;
  void OnClick() override;

  VaultSO* Vault() const { return vault; }
  engine::SceneObject* Max() const { return max.Get(); }
  DetailVaultPopup* GetDetailVaultPopup() const { return detailVaultPopup.Get(); }

 private:
  // The item the screen shows (the popup's; this button's own when it has no popup).
  VaultSO* Shown() const;

  engine::ObjectRef max;
  engine::Ref<DetailVaultPopup> detailVaultPopup;
  VaultSO* vault = nullptr;
};
