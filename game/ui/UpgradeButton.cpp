/*
 * Carries out the purchase of one upgrade row. OnClick only calls Buy(), so a click and a bulk
 * purchase take the same path through event, upgrade controller, wallet and tutorial.
 */
#include "game/ui/UpgradeButton.h"

#include "engine/core/Fields.h"
#include "game/data/Upgrade.h"
#include "game/economy/GoldCtrl.h"
#include "game/economy/UpgradeCtrl.h"
#include "game/presentation/TutorialManager.h"
#include "game/ui/UpgradeItem.h"

ENGINE_REGISTER_COMPONENT(UpgradeButton, BaseButton) { t.Field("upgradeItem", &UpgradeButton::upgradeItem); }

engine::Event<UpgradeItem*> UpgradeButton::OnUpgrade;

UpgradeItem* UpgradeButton::Item() const { return upgradeItem.Get(); }

void UpgradeButton::LoadComponents() {
  BaseButton::LoadComponents();
  if (!upgradeItem)
    if (engine::SceneObject* parent = Object()->Parent()) upgradeItem = parent->GetComponent<UpgradeItem>();
}

void UpgradeButton::OnClick() { Buy(); }

void UpgradeButton::Buy() {
  SetInteractable(false);
  // The upgrade is fetched before OnUpgrade is raised, so the steps after the event no longer
  // depend on what its listeners do to the row.
  UpgradeItem* item = upgradeItem.Get();
  ::Upgrade* upgrade = item ? item->Upgrade() : nullptr;
  if (!upgrade) return;
  if (OnUpgrade.HasSubscribers()) OnUpgrade.Raise(item);
  if (UpgradeCtrl* upgrades = UpgradeCtrl::Instance()) upgrades->UpgradeItem(*upgrade);
  if (GoldCtrl* gold = GoldCtrl::Instance()) gold->GoldValueChange(-upgrade->Price());
  if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->NextTutorial();
}
