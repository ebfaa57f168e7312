#pragma once
// The buy button of an upgrade row. A click, in this order: the button goes non-interactable;
// OnUpgrade(row) is raised (the list hides and drops the row); the upgrade controller records the
// purchase; the price is taken from the wallet; the tutorial advances. The gold is not checked again:
// the button is interactable only while the gold covers the price.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/ui/BaseButton.h"

class UpgradeItem;

class UpgradeButton : public BaseButton {
  ENGINE_REFLECT(UpgradeButton)

 public:
  // Raised by every buy click, before the purchase is made.
  static engine::Event<UpgradeItem*> OnUpgrade;

  // `upgradeItem`: the UpgradeItem of the direct parent when the content left it empty.
  void LoadComponents() override;
  void OnClick() override;
  // What a click does (also for "BUY ALL", one row after another): the row leaves, the upgrade is
  // bought and applied, its price taken, the tutorial moved on. Does not look at the gold.
  void Buy();

  UpgradeItem* Item() const;

 private:
  engine::Ref<UpgradeItem> upgradeItem;
};
