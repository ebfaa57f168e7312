/*
 * Asks the popup manager for the total boost screen; without a manager the click does nothing.
 */
#include "game/ui/DetailBoostButton.h"

#include "engine/core/Fields.h"
#include "game/ui/PopupManager.h"

ENGINE_REGISTER_COMPONENT(DetailBoostButton, BaseButton) {}

void DetailBoostButton::OnClick() {
  if (PopupManager* popups = PopupManager::Instance()) popups->ShowPopup(PopupName::TOTAL_BOOST);
}
