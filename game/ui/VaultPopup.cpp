/*
 * Switches the unlock panel on or off by the sign of GetGemUnlockVault().
 */
#include "game/ui/VaultPopup.h"

#include "engine/core/Fields.h"
#include "game/economy/VaultCtrl.h"

ENGINE_REGISTER_COMPONENT(VaultPopup, BasePopup) { t.Field("unlockPanel", &VaultPopup::unlockPanel); }

void VaultPopup::LoadComponents() {
  BasePopup::LoadComponents();
  if (!unlockPanel) unlockPanel = FindChildByName("UnlockPanel");
}

void VaultPopup::OnActivated() {
  BasePopup::OnActivated();
  // Checked at once, since an unlock made while the popup was inactive did not reach its listener.
  CheckUnlock();
  Listen(VaultCtrl::OnUnlockVault, [this] { CheckUnlock(); });
}

void VaultPopup::CheckUnlock() {
  engine::SceneObject* panel = unlockPanel.Get();
  if (!panel) return;
  const VaultCtrl* vaultCtrl = VaultCtrl::Instance();
  // Zero still shows the panel; a negative value or a missing VaultCtrl hides it.
  panel->SetActive(vaultCtrl && vaultCtrl->GetGemUnlockVault() >= 0.0);
}
