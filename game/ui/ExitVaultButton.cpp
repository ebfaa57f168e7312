/*
 * Has the popup manager hide the vault popup, if a manager exists.
 */
#include "game/ui/ExitVaultButton.h"

#include "engine/core/Fields.h"
#include "game/ui/PopupManager.h"

ENGINE_REGISTER_COMPONENT(ExitVaultButton, BaseButton) {}

void ExitVaultButton::OnClick() {
  if (PopupManager* popups = PopupManager::Instance()) popups->HidePopup(PopupName::VAULT);
}
