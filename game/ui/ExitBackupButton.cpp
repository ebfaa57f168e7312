/*
 * Hides the backup popup through the popup manager, if there is one.
 */
#include "game/ui/ExitBackupButton.h"

#include "engine/core/Fields.h"
#include "game/ui/PopupManager.h"

ENGINE_REGISTER_COMPONENT(ExitBackupButton, BaseButton) {}

void ExitBackupButton::OnClick() {
  if (PopupManager* popups = PopupManager::Instance()) popups->HidePopup(PopupName::BACKUP);
}
