/*
 * Presents one vault on a tile by switching between two faces and filling in a picture and a level
 * text. LoadComponents looks up the widgets by name, and BindData writes to those that exist and
 * skips the rest. Nothing here watches the vault, so BindData must be called again after its level
 * changes.
 */
#include "game/ui/VaultItem.h"

#include "engine/core/Fields.h"
#include "game/data/NumberText.h"
#include "game/data/TextFormat.h"
#include "game/data/VaultSO.h"

ENGINE_REGISTER_COMPONENT(VaultItem, BaseBehaviour) {
  t.Field("lockGO", &VaultItem::lockGO)
      .Field("unlockGO", &VaultItem::unlockGO)
      .Field("vaultImage", &VaultItem::vaultImage)
      .Field("levelText", &VaultItem::levelText)
      .Field("vault", &VaultItem::vault);
}

void VaultItem::LoadComponents() {
  BaseBehaviour::LoadComponents();
  if (!lockGO) lockGO = FindChildByName("Lock");
  if (!unlockGO) unlockGO = FindChildByName("Unlock");
  if (!vaultImage)
    if (engine::SceneObject* o = FindChildByName("VaultImage")) vaultImage = o->GetComponent<engine::Image>();
  if (!levelText)
    if (engine::SceneObject* o = FindChildByName("LevelText")) levelText = o->GetComponent<engine::Text>();
}

void VaultItem::BindData(VaultSO* v) {
  vault = v;
  // A null vault is stored too, but the widgets keep what they last showed.
  if (!vault) return;
  // At level 0 the lock face is on; at level 1 it goes off and the text reads "Level 1".
  const bool locked = vault->Level() <= 0;
  if (engine::SceneObject* o = lockGO.Get()) o->SetActive(locked);
  if (engine::SceneObject* o = unlockGO.Get()) o->SetActive(!locked);
  if (locked) return;
  if (engine::Image* image = vaultImage.Get()) image->SetSprite(vault->Sprite());
  if (engine::Text* text = levelText.Get())
    text->SetText(TextFormat::Format("Level {0}", {NumberText::Int(vault->Level())}));
}
