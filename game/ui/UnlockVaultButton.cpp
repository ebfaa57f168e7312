/*
 * Offers the next vault unlock for gems. UpdateUI caches the price from the vault controller, and
 * OnClick tests and charges that cached value, so the amount taken is the one last drawn.
 */
#include "game/ui/UnlockVaultButton.h"

#include "engine/content/FieldTraits.h"
#include "game/economy/GemCtrl.h"
#include "game/economy/VaultCtrl.h"
#include "game/effects/ToastSpawner.h"
#include "game/presentation/TutorialManager.h"

ENGINE_REGISTER_COMPONENT(UnlockVaultButton, VaultButton) {}

void UnlockVaultButton::OnActivated() {
  VaultButton::OnActivated();
  UpdateUI();
  // The base class redraws on gem changes; this covers an unlock, after which the cached price
  // belongs to an item already open.
  Listen(VaultCtrl::OnUnlockVault, [this] { UpdateUI(); });
}

void UnlockVaultButton::UpdateUI() {
  const VaultCtrl* vaultCtrl = VaultCtrl::Instance();
  gemUnlockVault = vaultCtrl ? vaultCtrl->GetGemUnlockVault() : -1.0;
  // Both 0 and -1 end on the free face; OnClick tells them apart.
  if (gemUnlockVault > 0.0)
    ShowPrice(gemUnlockVault);
  else
    ShowFree();
}

void UnlockVaultButton::OnClick() {
  VaultCtrl* vaultCtrl = VaultCtrl::Instance();
  GemCtrl* gems = GemCtrl::Instance();
  // -1 means nothing is locked: "paying" it would add a gem. The panel hides then, but the click is
  // guarded all the same.
  if (!vaultCtrl || !gems || gemUnlockVault < 0.0) return;
  if (gems->Value() < gemUnlockVault) {
    if (ToastSpawner* toasts = ToastSpawner::Instance()) toasts->ShowToast("Not Enough Gem");
    return;
  }
  gems->GemValueChange(-gemUnlockVault);
  vaultCtrl->UnlockVault();
  if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->NextTutorial();
}
