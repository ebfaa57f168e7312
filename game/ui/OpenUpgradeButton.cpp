/*
 * The badge has two sources that end in the same handler: one direct question to UpgradeCtrl on
 * the first update, then its change event. Clicking is separate from the badge and opens the
 * screen whether or not an upgrade is affordable.
 */
#include "game/ui/OpenUpgradeButton.h"

#include "engine/core/Fields.h"
#include "game/economy/UpgradeCtrl.h"
#include "game/presentation/TutorialManager.h"
#include "game/ui/PopupManager.h"

ENGINE_REGISTER_COMPONENT(OpenUpgradeButton, BaseButton) { t.Field("canUpgrade", &OpenUpgradeButton::canUpgrade); }

void OpenUpgradeButton::LoadComponents() {
  BaseButton::LoadComponents();
  if (!canUpgrade) canUpgrade = FindChildByName("CanUpgradeImage");
}

// The event reports only changes, so without this read the badge would keep its authored state
// until the first one. With no UpgradeCtrl the badge is turned off.
void OpenUpgradeButton::OnFirstUpdate() {
  AddOnClickEvent();
  const UpgradeCtrl* upgrades = UpgradeCtrl::Instance();
  UpgradeStatusChangeHandle(upgrades && upgrades->CanUpgrade());
}

void OpenUpgradeButton::OnActivated() {
  BaseButton::OnActivated();
  Listen(UpgradeCtrl::OnUpgradeStatusChanged, [this](bool can) { UpgradeStatusChangeHandle(can); });
}

void OpenUpgradeButton::UpgradeStatusChangeHandle(bool can) {
  if (engine::SceneObject* badge = canUpgrade.Get()) badge->SetActive(can);
}

void OpenUpgradeButton::OnClick() {
  if (PopupManager* popups = PopupManager::Instance()) popups->ShowPopup(PopupName::UPGRADE);
  if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->NextTutorial();
}
