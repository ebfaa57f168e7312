#pragma once
// A vault tile's button: opens the detail screen of the tile's item; a locked tile does nothing.
#include "engine/core/Handle.h"
#include "game/ui/BaseButton.h"

class VaultItem;

class OpenDetailVaultButton : public BaseButton {
  ENGINE_REFLECT(OpenDetailVaultButton)

 public:
  // `vaultItem`: the VaultItem on the same object when the content left it empty.
  void LoadComponents() override;
  void OnClick() override;

  VaultItem* GetVaultItem() const { return vaultItem.Get(); }

 private:
  engine::Ref<VaultItem> vaultItem;
};
