/*
 * A tap goes one of two ways by the level of the tile's vault. A level above zero shows the
 * VAULT_DETAIL popup and hands it that vault; otherwise a hint is shown and no popup opens.
 */
#include "game/ui/OpenDetailVaultButton.h"

#include "engine/core/Fields.h"
#include "game/data/VaultSO.h"
#include "game/economy/VaultCtrl.h"
#include "game/ui/DetailVaultPopup.h"
#include "game/ui/LockedHint.h"
#include "game/ui/PopupManager.h"
#include "game/ui/VaultItem.h"

ENGINE_REGISTER_COMPONENT(OpenDetailVaultButton, BaseButton) {
  t.Field("vaultItem", &OpenDetailVaultButton::vaultItem);
}

void OpenDetailVaultButton::LoadComponents() {
  BaseButton::LoadComponents();
  if (!vaultItem) vaultItem = Object()->GetComponent<VaultItem>();
}

void OpenDetailVaultButton::OnClick() {
  const VaultItem* item = vaultItem.Get();
  VaultSO* vault = item ? item->Vault() : nullptr;
  if (!vault) return;
  // With levels 3, 0, 0 the loop stops at the second vault, so tapping that tile passes true to
  // the hint and tapping the third passes false. Without a VaultCtrl `next` stays null, which
  // never equals the tapped vault, and the price falls back to 0.
  if (vault->Level() <= 0) {
    // The unlock button opens the first locked tile in the vault's order.
    const VaultCtrl* vaults = VaultCtrl::Instance();
    const VaultSO* next = nullptr;
    if (vaults)
      for (const VaultSO* v : vaults->Vaults())
        if (v && v->Level() == 0) {
          next = v;
          break;
        }
    LockedHint::Show(LockedHint::Vault(next == vault, vaults ? vaults->GetGemUnlockVault() : 0.0));
    return;
  }
  PopupManager* popups = PopupManager::Instance();
  if (!popups) return;
  // The popup must be shown before it can be given its vault, because the first show is what
  // creates it.
  if (auto* detail = dynamic_cast<DetailVaultPopup*>(popups->ShowPopup(PopupName::VAULT_DETAIL)))
    detail->SetVault(vault);
}
