/*
 * A click asks PopupManager to hide the popup, and is ignored without a manager.
 */
#include "game/presentation/ExitShopButton.h"

#include "engine/core/Fields.h"
#include "game/ui/PopupManager.h"

ENGINE_REGISTER_COMPONENT(ExitShopButton, BaseButton) {}

void ExitShopButton::OnClick() {
  if (PopupManager* popups = PopupManager::Instance()) popups->HidePopup(PopupName::SHOP);
}
