/*
 * A click hides the QUIT popup through the popup manager, if one exists.
 */
#include "game/ui/StayInGameButton.h"

#include "engine/core/Fields.h"
#include "game/ui/PopupManager.h"

ENGINE_REGISTER_COMPONENT(StayInGameButton, BaseButton) {}

void StayInGameButton::OnClick() {
  if (PopupManager* popups = PopupManager::Instance()) popups->HidePopup(PopupName::QUIT);
}
