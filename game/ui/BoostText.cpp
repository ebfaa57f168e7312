/*
 * Writes the boost caption from the vault's factor, and keeps the old text while there is no
 * VaultCtrl.
 */
#include "game/ui/BoostText.h"

#include "engine/core/Fields.h"
#include "game/data/NumberText.h"
#include "game/data/TextFormat.h"
#include "game/economy/BoostCtrl.h"
#include "game/economy/VaultCtrl.h"

ENGINE_REGISTER_COMPONENT(BoostText, BaseText) {}

void BoostText::OnActivated() {
  BaseText::OnActivated();
  Listen(VaultCtrl::OnUnlockVault, [this] { UpgradeVaultHandle(); });
  Listen(BoostCtrl::OnBoostChanged, [this] { UpgradeVaultHandle(); });
  // The events report later changes only, so the first text is set here.
  UpgradeVaultHandle();
}

void BoostText::UpgradeVaultHandle() {
  const VaultCtrl* vault = VaultCtrl::Instance();
  if (!vault) return;
  // A vault factor of 1.5 is shown as 3.
  const float multi = 2.0f * vault->GetMultiBoost();
  SetText(TextFormat::Format(kFormat, {NumberText::DisplayFloat(multi)}));
}
