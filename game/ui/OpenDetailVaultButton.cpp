#include "game/ui/OpenDetailVaultButton.h"

#include "engine/core/Fields.h"
#include "game/data/VaultSO.h"
#include "game/ui/DetailVaultPopup.h"
#include "game/ui/PopupManager.h"
#include "game/ui/VaultItem.h"

ENGINE_REGISTER_COMPONENT(OpenDetailVaultButton, BaseButton) { t.Field("vaultItem", &OpenDetailVaultButton::vaultItem); }

void OpenDetailVaultButton::LoadComponents() {
  BaseButton::LoadComponents();
  if (!vaultItem) vaultItem = Object()->GetComponent<VaultItem>();
}

void OpenDetailVaultButton::OnClick() {
  const VaultItem* item = vaultItem.Get();
  VaultSO* vault = item ? item->Vault() : nullptr;
  if (!vault || vault->Level() <= 0) return;
  PopupManager* popups = PopupManager::Instance();
  if (!popups) return;
  if (auto* detail = dynamic_cast<DetailVaultPopup*>(popups->ShowPopup(PopupName::VAULT_DETAIL))) detail->SetVault(vault);
}
