#pragma once
// The vault screen (VAULT): the tile grid and the unlock panel, which is shown exactly while some
// vault item is still locked (it holds the UnlockVaultButton, so that button is only reachable then).
// It stays active underneath the detail screen, so its tiles follow upgrades made there.
#include "engine/core/Handle.h"
#include "game/ui/BasePopup.h"

class VaultPopup : public BasePopup {
  ENGINE_REFLECT(VaultPopup)

 public:
  PopupName GetName() const override { return PopupName::VAULT; }
  // `unlockPanel`: the descendant "UnlockPanel" when the content left it empty.
  void LoadComponents() override;
  // CheckUnlock(), then follows VaultCtrl::OnUnlockVault while active.
  void OnActivated() override;
  void CheckUnlock();

  engine::SceneObject* UnlockPanel() const { return unlockPanel.Get(); }

 private:
  engine::ObjectRef unlockPanel;
};
