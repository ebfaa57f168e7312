/*
 * Asks the popup manager for the shop on a press; without a manager nothing happens.
 */
#include "game/presentation/OpenShopButton.h"

#include "engine/core/Fields.h"
#include "game/ui/PopupManager.h"

ENGINE_REGISTER_COMPONENT(OpenShopButton, BaseButton) {}

void OpenShopButton::OnClick() {
  if (PopupManager* popups = PopupManager::Instance()) popups->ShowPopup(PopupName::SHOP);
}
