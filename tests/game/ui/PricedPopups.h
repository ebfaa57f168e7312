#pragma once
// The game's popups with a priced or rewarded button, shown on the real scene as their openers show
// them: the vault with its free first unlocks taken (the next one costs gems), the detail screen of
// an item whose next level costs gems, an investor's gold offer, an offline offer of 450 gold. Then
// the show clip is let run.
#include "game/data/VaultSO.h"
#include "game/economy/VaultCtrl.h"
#include "game/ui/DetailVaultPopup.h"
#include "game/ui/InvestorPopup.h"
#include "game/ui/OfflinePopup.h"
#include "tests/game/ui/ScreensWorld.h"

inline engine::SceneObject* ShowAsOpened(ScreensWorld& s, PopupName name) {
  BasePopup* popup = s.Popups().ShowPopup(name);
  if (!popup) return nullptr;
  VaultCtrl* vault = VaultCtrl::Instance();
  if (name == PopupName::VAULT)
    while (vault->GetGemUnlockVault() == 0) vault->UnlockVault();
  if (auto* detail = dynamic_cast<DetailVaultPopup*>(popup)) {
    for (VaultSO* item : vault->Vaults()) {
      if (item->Level() == 0) vault->UnlockVault();  // the first locked one: this item
      if (item->Vaults().size() > 2 && item->Vaults()[2].PriceUpgrade() > 0) {
        detail->SetVault(item);
        break;
      }
    }
  }
  if (auto* investor = dynamic_cast<InvestorPopup*>(popup)) investor->SetInvestorType(InvestorType::GOLD);
  if (auto* offline = dynamic_cast<OfflinePopup*>(popup)) {
    offline->SetGoldClaim(450);
    offline->UpdateUI();
  }
  s.IdleSeconds(1.0);
  return popup->Object();
}
