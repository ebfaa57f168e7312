/*
 * Looks up the enclosing popup at each tap and hides it by its name, so the button needs no popup
 * of its own set in advance.
 */
#include "game/ui/HidePopupButton.h"

#include "engine/core/Fields.h"
#include "game/ui/BasePopup.h"
#include "game/ui/PopupManager.h"

ENGINE_REGISTER_COMPONENT(HidePopupButton, BaseButton) {}

void HidePopupButton::OnClick() {
  const BasePopup* popup = Object()->GetComponentInParent<BasePopup>();
  if (!popup) return;
  if (PopupManager* popups = PopupManager::Instance()) popups->HidePopup(popup->GetName());
}
