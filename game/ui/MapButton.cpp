/*
 * Asks the PopupManager for the MAP popup; without a manager the tap does nothing.
 */
#include "game/ui/MapButton.h"

#include "engine/core/Fields.h"
#include "game/ui/PopupManager.h"

ENGINE_REGISTER_COMPONENT(MapButton, BaseButton) {}

void MapButton::OnClick() {
  if (PopupManager* popups = PopupManager::Instance()) popups->ShowPopup(PopupName::MAP);
}
