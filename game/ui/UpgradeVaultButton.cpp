/*
 * Sells the next level of a vault item for gems. Drawing and clicking both pick their item through
 * Shown() and read the price from that item's entry for the next level, so they agree on what is
 * being bought.
 */
#include "game/ui/UpgradeVaultButton.h"

#include "engine/core/Fields.h"
#include "game/data/VaultSO.h"
#include "game/economy/GemCtrl.h"
#include "game/economy/VaultCtrl.h"
#include "game/effects/ToastSpawner.h"
#include "game/presentation/TutorialManager.h"
#include "game/ui/DetailVaultPopup.h"

ENGINE_REGISTER_COMPONENT(UpgradeVaultButton, VaultButton) {
  t.Field("max", &UpgradeVaultButton::max)
      .Field("detailVaultPopup", &UpgradeVaultButton::detailVaultPopup)
      .Field("vault", &UpgradeVaultButton::vault);
}

void UpgradeVaultButton::LoadComponents() {
  VaultButton::LoadComponents();
  if (!max) max = FindChildByName("Max");
  if (!detailVaultPopup)
    if (engine::SceneObject* o = FindParentByName("DetailVaultPopup"))
      detailVaultPopup = o->GetComponent<DetailVaultPopup>();
}

// The item stored here is drawn only when the popup has none of its own, since Shown() prefers the
// popup's.
void UpgradeVaultButton::SetVault(VaultSO* v) {
  vault = v;
  UpdateUI();
}

VaultSO* UpgradeVaultButton::Shown() const {
  const DetailVaultPopup* popup = detailVaultPopup.Get();
  if (popup && popup->Vault()) return popup->Vault();
  return vault;
}

void UpgradeVaultButton::UpdateUI() {
  const VaultSO* shown = Shown();
  // A locked item returns early and leaves the face as it was.
  if (!shown || shown->Level() < 0) return;
  if (shown->IsMaxLevel()) {
    if (engine::SceneObject* o = max.Get()) o->SetActive(true);
    ShowNoPrice();
    return;
  }
  if (engine::SceneObject* o = max.Get()) o->SetActive(false);
  // Entries are indexed by level, so level 2 reads entry 3; the maximum-level return above must
  // come first, as there is no next entry there.
  const float price = shown->Vaults()[static_cast<size_t>(shown->Level()) + 1].PriceUpgrade();
  if (price != 0.0f && shown->Level() > 0)
    ShowPrice(static_cast<double>(price));
  else
    ShowFree();
}

void UpgradeVaultButton::OnClick() {
  VaultSO* target = Shown();
  VaultCtrl* vaultCtrl = VaultCtrl::Instance();
  GemCtrl* gems = GemCtrl::Instance();
  if (!target || !vaultCtrl || !gems || target->Level() < 0 || target->IsMaxLevel()) return;
  const double price = static_cast<double>(target->Vaults()[static_cast<size_t>(target->Level()) + 1].PriceUpgrade());
  if (gems->Value() < price) {
    if (ToastSpawner* toasts = ToastSpawner::Instance()) toasts->ShowToast("Not Enough Gem");
    return;
  }
  // The price was read before UpgradeVault raises the level; read afterwards, it would belong to
  // the following level.
  gems->GemValueChange(-price);
  vaultCtrl->UpgradeVault(target);
  if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->NextTutorial();
}
