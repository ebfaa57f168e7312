/*
 * The button opens the RENOVATE popup when clicked and switches its badge on or off with each
 * change reported by UpgradeCtrl. The badge reference is resolved in LoadComponents, and the
 * handler skips an empty one, so a button without a badge still works.
 */
#include "game/ui/OpenRenovateButton.h"

#include "engine/core/Fields.h"
#include "game/economy/UpgradeCtrl.h"
#include "game/ui/PopupManager.h"

ENGINE_REGISTER_COMPONENT(OpenRenovateButton, BaseButton) { t.Field("canRenovate", &OpenRenovateButton::canRenovate); }

void OpenRenovateButton::LoadComponents() {
  BaseButton::LoadComponents();
  if (!canRenovate) canRenovate = FindChildByName("CanUpgradeImage");
}

void OpenRenovateButton::OnActivated() {
  BaseButton::OnActivated();
  Listen(UpgradeCtrl::OnRenovarateChanged, [this](bool can) { RenovarateChangedHandle(can); });
}

void OpenRenovateButton::OnClick() {
  if (PopupManager* popups = PopupManager::Instance()) popups->ShowPopup(PopupName::RENOVATE);
}

void OpenRenovateButton::RenovarateChangedHandle(bool can) {
  if (engine::SceneObject* badge = canRenovate.Get()) badge->SetActive(can);
}
