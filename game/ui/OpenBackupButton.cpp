/*
 * A click asks the popup manager for the BACKUP popup, and without a manager in the scene it does
 * nothing.
 */
#include "game/ui/OpenBackupButton.h"

#include "engine/core/Fields.h"
#include "game/ui/PopupManager.h"

ENGINE_REGISTER_COMPONENT(OpenBackupButton, BaseButton) {}

void OpenBackupButton::OnClick() {
  if (PopupManager* popups = PopupManager::Instance()) popups->ShowPopup(PopupName::BACKUP);
}
