#pragma once
// The tile grid of the vault screen. The tiles are created once, on the first frame, one per vault
// item in the vault's order, and afterwards only rebound (on every VaultCtrl::OnUnlockVault while
// active), so tile i always shows vault item i.
#include <vector>

#include "engine/core/Handle.h"
#include "game/base/BaseBehaviour.h"

class VaultItem;

class VaultGenerateItem : public BaseBehaviour {
  ENGINE_REFLECT(VaultGenerateItem)

 public:
  // `template`: the VaultItem on the first child of the direct child "Template" (that template
  // object is deactivated); `content`: the descendant "Content".
  void LoadComponents() override;
  void OnFirstUpdate() override;
  void OnActivated() override;

  // Creates one tile per vault item under `content`, binds it, then activates it. Runs once.
  void GenerateItem();
  // Rebinds tile i to vault item i.
  void UnlockVaultHandler();

  const std::vector<engine::Ref<VaultItem>>& VaultItems() const { return vaultItems; }
  VaultItem* Template() const { return template_.Get(); }
  engine::SceneObject* Content() const { return content.Get(); }

 private:
  engine::Ref<VaultItem> template_;  // "template" in content
  engine::ObjectRef content;
  std::vector<engine::Ref<VaultItem>> vaultItems;
  bool generated_ = false;
};
