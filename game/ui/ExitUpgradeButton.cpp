/*
 * Hides the upgrade popup by name; a click without a popup manager is ignored.
 */
#include "game/ui/ExitUpgradeButton.h"

#include "engine/core/Fields.h"
#include "game/ui/PopupManager.h"

ENGINE_REGISTER_COMPONENT(ExitUpgradeButton, BaseButton) {}

void ExitUpgradeButton::OnClick() {
  if (PopupManager* popups = PopupManager::Instance()) popups->HidePopup(PopupName::UPGRADE);
}
