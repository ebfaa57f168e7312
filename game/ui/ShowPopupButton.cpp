/*
 * A click asks the popup manager to show the popup set in content, if a manager exists.
 */
#include "game/ui/ShowPopupButton.h"

#include "engine/core/Fields.h"
#include "game/ui/PopupManager.h"

ENGINE_REGISTER_COMPONENT(ShowPopupButton, BaseButton) { t.Field("popup", &ShowPopupButton::popup); }

void ShowPopupButton::OnClick() {
  if (PopupManager* popups = PopupManager::Instance()) popups->ShowPopup(popup);
}
