/*
 * A click hides the UPGRADE popup and schedules OpenRenovarate, which then shows RENOVATE. The
 * popup manager is looked up again after the delay, not carried across it.
 */
#include "game/ui/OpenRenovateFromUpgradeButton.h"

#include "engine/core/Fields.h"
#include "game/ui/PopupManager.h"

ENGINE_REGISTER_COMPONENT(OpenRenovateFromUpgradeButton, BaseButton) {}

void OpenRenovateFromUpgradeButton::OnClick() {
  if (PopupManager* popups = PopupManager::Instance()) popups->HidePopup(PopupName::UPGRADE);
  Schedule(kDelay, [this] { OpenRenovarate(); });
}

void OpenRenovateFromUpgradeButton::OpenRenovarate() {
  if (PopupManager* popups = PopupManager::Instance()) popups->ShowPopup(PopupName::RENOVATE);
}
