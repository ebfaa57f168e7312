/*
 * Sends the hide request for the total boost popup to the manager, if present.
 */
#include "game/ui/ExitTotalBoostButton.h"

#include "engine/core/Fields.h"
#include "game/ui/PopupManager.h"

ENGINE_REGISTER_COMPONENT(ExitTotalBoostButton, BaseButton) {}

void ExitTotalBoostButton::OnClick() {
  if (PopupManager* popups = PopupManager::Instance()) popups->HidePopup(PopupName::TOTAL_BOOST);
}
