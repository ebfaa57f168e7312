/*
 * Fills a container with copies of a template tile, one for each entry in VaultCtrl's list, and
 * refreshes those same tiles after an unlock. LoadComponents has to settle the template and the
 * container before the first update, because GenerateItem reads both. The two paths share
 * vaultItems: creation fills it in list order, and the unlock handler walks it by the same index.
 */
#include "game/ui/VaultGenerateItem.h"

#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "game/economy/VaultCtrl.h"
#include "game/ui/VaultItem.h"

ENGINE_REGISTER_COMPONENT(VaultGenerateItem, BaseBehaviour) {
  t.Field("template", &VaultGenerateItem::template_).Field("content", &VaultGenerateItem::content);
}

void VaultGenerateItem::LoadComponents() {
  BaseBehaviour::LoadComponents();
  if (!template_) {
    if (engine::SceneObject* holder = Object()->FindDirectChild("Template")) {
      if (engine::SceneObject* first = holder->Child(0)) {
        template_ = first->GetComponent<VaultItem>();
        if (template_) first->SetActive(false);
      }
    }
  }
  if (!content) content = FindChildByName("Content");
}

void VaultGenerateItem::OnFirstUpdate() {
  BaseBehaviour::OnFirstUpdate();
  GenerateItem();
}

void VaultGenerateItem::OnActivated() {
  BaseBehaviour::OnActivated();
  Listen(VaultCtrl::OnUnlockVault, [this] { UnlockVaultHandler(); });
}

void VaultGenerateItem::GenerateItem() {
  if (generated_) return;
  generated_ = true;
  const VaultCtrl* vaultCtrl = VaultCtrl::Instance();
  const VaultItem* tpl = template_.Get();
  engine::SceneObject* parent = content.Get();
  engine::Scene* scene = GetScene();
  if (!vaultCtrl || !tpl || !parent || !scene) return;
  for (VaultSO* vault : vaultCtrl->Vaults()) {
    engine::SceneObject* copy = scene->Instantiate(*tpl->Object(), parent);
    auto* item = copy->GetComponent<VaultItem>();
    // Binding comes before activation, so the tile is not switched on still carrying the
    // template's data.
    item->BindData(vault);
    copy->SetActive(true);
    vaultItems.emplace_back(item);
  }
}

void VaultGenerateItem::UnlockVaultHandler() {
  const VaultCtrl* vaultCtrl = VaultCtrl::Instance();
  if (!vaultCtrl) return;
  const auto& vaults = vaultCtrl->Vaults();
  // The shorter list sets the limit: with 5 tiles and 3 vaults, only tiles 0 to 2 are rebound.
  for (size_t i = 0; i < vaultItems.size() && i < vaults.size(); ++i)
    if (VaultItem* item = vaultItems[i].Get()) item->BindData(vaults[i]);
}
