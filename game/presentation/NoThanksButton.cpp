/*
 * Closes the rating prompt on a press and does nothing when there is no popup manager.
 */
#include "game/presentation/NoThanksButton.h"

#include "engine/core/Fields.h"
#include "game/ui/PopupManager.h"

ENGINE_REGISTER_COMPONENT(NoThanksButton, BaseButton) {}

void NoThanksButton::OnClick() {
  if (PopupManager* popups = PopupManager::Instance()) popups->HidePopup(PopupName::RATE);
}
