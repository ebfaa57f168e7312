#pragma once
// Builds the rows of the upgrade screen: once per restaurant, on the first activation after the
// upgrade controller has announced that it is set up (UpgradeCtrl::OnSetUpDone, followed from this
// component's first frame until it is destroyed), one row per upgrade not bought, in list order.
// Afterwards the list only shrinks: a bought row (UpgradeButton::OnUpgrade, while active) is dropped
// and leaves (UpgradeItem::Leave: gone from sight at once, its place kept until the finger is off)
// before the purchase is made. Every activation opens the list at its top (the scroll view on this
// object), so the affordable rows the home badge points to are in view. Rows are never destroyed; the rows of a
// finished restaurant are all bought, so all hidden, when the next list is built: the hidden rows take the first of the
// new upgrades (so renovations do not pile rows up), new rows are added below them.
#include <vector>

#include "engine/core/Handle.h"
#include "game/base/BaseBehaviour.h"

class UpgradeItem;

class UpgradeGenerateItem : public BaseBehaviour {
  ENGINE_REFLECT(UpgradeGenerateItem)

 public:
  // Unset references: `template` = the UpgradeItem on the first child of the direct child "Template"
  // (that object is deactivated), `content` = the descendant "Content".
  void LoadComponents() override;
  void OnFirstUpdate() override;
  void OnActivated() override;

  void GenerateItem();
  // Scrolls the list (the ScrollRect on this object) to its top.
  void ScrollToTop();
  void SetUpDoneHandle() { isGenerateItem = false; }
  void UpgradeHandle(UpgradeItem* item);

  const std::vector<engine::Ref<UpgradeItem>>& UpgradeItems() const { return upgradeItems; }
  bool IsGenerateItem() const { return isGenerateItem; }
  engine::SceneObject* Content() const { return content.Get(); }
  UpgradeItem* Template() const;

 private:
  engine::Ref<UpgradeItem> template_;  // "template" in content
  engine::ObjectRef content;
  std::vector<engine::Ref<UpgradeItem>> upgradeItems;
  bool isGenerateItem = false;
  bool followingSetUp_ = false;
};
