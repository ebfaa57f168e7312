#include "game/ui/UpgradeGenerateItem.h"

#include <algorithm>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"  // ScrollRect.h holds handles to it
#include "engine/ui/ScrollRect.h"
#include "game/data/UpgradeSO.h"
#include "game/economy/UpgradeCtrl.h"
#include "game/ui/UpgradeButton.h"
#include "game/ui/UpgradeItem.h"

ENGINE_REGISTER_COMPONENT(UpgradeGenerateItem, BaseBehaviour) {
  t.Field("template", &UpgradeGenerateItem::template_).Field("content", &UpgradeGenerateItem::content);
}

UpgradeItem* UpgradeGenerateItem::Template() const { return template_.Get(); }

void UpgradeGenerateItem::LoadComponents() {
  BaseBehaviour::LoadComponents();
  if (!template_) {
    if (engine::SceneObject* holder = Object()->FindDirectChild("Template"))
      if (engine::SceneObject* row = holder->Child(0)) {
        template_ = row->GetComponent<UpgradeItem>();
        row->SetActive(false);
      }
  }
  if (!content) content = FindChildByName("Content");
}

void UpgradeGenerateItem::OnFirstUpdate() {
  BaseBehaviour::OnFirstUpdate();
  if (followingSetUp_) return;
  followingSetUp_ = true;
  ListenUntilDestroyed(UpgradeCtrl::OnSetUpDone, [this] { SetUpDoneHandle(); });
}

void UpgradeGenerateItem::OnActivated() {
  BaseBehaviour::OnActivated();
  Listen(UpgradeButton::OnUpgrade, [this](UpgradeItem* item) { UpgradeHandle(item); });
  GenerateItem();
  ScrollToTop();
}

void UpgradeGenerateItem::ScrollToTop() {
  // The home badge sends the player here for an affordable row, and the rows are authored cheapest
  // first: every opening starts at the top, wherever the list was left.
  engine::ScrollRect* scroll = Object()->GetComponent<engine::ScrollRect>();
  if (!scroll) return;
  scroll->StopMovement();
  scroll->SetVerticalNormalizedPosition(1.0f);
}

void UpgradeGenerateItem::GenerateItem() {
  if (isGenerateItem) return;
  const UpgradeCtrl* upgrades = UpgradeCtrl::Instance();
  UpgradeSO* list = upgrades ? upgrades->Upgrade() : nullptr;
  // Not loaded yet: leave the flag down so the next activation builds the rows.
  if (!list) return;
  const UpgradeItem* tpl = template_.Get();
  engine::SceneObject* parent = content.Get();
  if (!tpl || !parent) {
    engine::LogWarning("mivok - upgrade list \"" + Object()->PathName() + "\": no row template or content");
    return;
  }
  isGenerateItem = true;
  upgradeItems.clear();
  // The rows of the restaurant before are all bought and hidden: they are given the new upgrades
  // first, so renovations do not pile up rows under the list (they are never destroyed). They sit
  // before any new row, so the authored order holds.
  std::vector<engine::ObjectRef> spare;
  for (size_t i = 0; i < parent->ChildCount(); ++i)
    if (engine::SceneObject* child = parent->Child(i); !child->ActiveSelf() && child->GetComponent<UpgradeItem>())
      spare.push_back(child->Handle());
  size_t reused = 0;
  for (const auto& entry : list->Upgrades()) {
    ::Upgrade* upgrade = entry.get();
    if (!upgrade || upgrade->IsUpgrade()) continue;
    engine::SceneObject* row = nullptr;
    while (!row && reused < spare.size()) row = spare[reused++].Get();
    if (!row) row = GetScene()->Instantiate(*tpl->Object(), parent);
    if (!row) continue;
    row->SetActive(true);
    auto* item = row->GetComponent<UpgradeItem>();
    if (!item) continue;
    item->SetUpgrade(upgrade);
    item->UpdateUI();
    upgradeItems.emplace_back(item);
  }
}

void UpgradeGenerateItem::UpgradeHandle(UpgradeItem* item) {
  if (!item) return;
  item->Leave();
  std::erase_if(upgradeItems, [item](const engine::Ref<UpgradeItem>& r) { return r.Get() == item; });
}
