/*
 * Asks the popup manager to hide the map, if a manager exists.
 */
#include "game/ui/ExitMapButton.h"

#include "engine/core/Fields.h"
#include "game/ui/PopupManager.h"

ENGINE_REGISTER_COMPONENT(ExitMapButton, BaseButton) {}

void ExitMapButton::OnClick() {
  if (PopupManager* popups = PopupManager::Instance()) popups->HidePopup(PopupName::MAP);
}
