/*
 * Hides just the detail popup by its name, leaving other popups to the manager.
 */
#include "game/ui/ExitDetailVaultButton.h"

#include "engine/core/Fields.h"
#include "game/ui/PopupManager.h"

ENGINE_REGISTER_COMPONENT(ExitDetailVaultButton, BaseButton) {}

void ExitDetailVaultButton::OnClick() {
  if (PopupManager* popups = PopupManager::Instance()) popups->HidePopup(PopupName::VAULT_DETAIL);
}
