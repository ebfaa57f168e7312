#pragma once
// One tile of the vault screen (the tile's object also carries an OpenDetailVaultButton). A locked
// item (level 0) shows its lock face; an unlocked one its picture and "Level {0}" with its level.
#include "engine/core/Handle.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "game/base/BaseBehaviour.h"

class VaultSO;

class VaultItem : public BaseBehaviour {
  ENGINE_REFLECT(VaultItem)

 public:
  // Fills what the content left empty: "Lock", "Unlock", "VaultImage", "LevelText".
  void LoadComponents() override;
  // Stores `vault` and shows it. A locked item keeps the picture and level text it had.
  void BindData(VaultSO* vault);

  VaultSO* Vault() const { return vault; }
  engine::SceneObject* LockGO() const { return lockGO.Get(); }
  engine::SceneObject* UnlockGO() const { return unlockGO.Get(); }
  engine::Image* VaultImage() const { return vaultImage.Get(); }
  engine::Text* LevelText() const { return levelText.Get(); }

 private:
  engine::ObjectRef lockGO;
  engine::ObjectRef unlockGO;
  engine::Ref<engine::Image> vaultImage;
  engine::Ref<engine::Text> levelText;
  VaultSO* vault = nullptr;
};
