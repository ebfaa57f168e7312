/*
 * Hides the renovation popup by name through the manager, when there is one.
 */
#include "game/ui/ExitRenovateButton.h"

#include "engine/core/Fields.h"
#include "game/ui/PopupManager.h"

ENGINE_REGISTER_COMPONENT(ExitRenovateButton, BaseButton) {}

void ExitRenovateButton::OnClick() {
  if (PopupManager* popups = PopupManager::Instance()) popups->HidePopup(PopupName::RENOVATE);
}
