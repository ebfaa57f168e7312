/*
 * Reaches the enclosing popup by name on click; its Confirm() ignores the call when nothing is on
 * offer.
 */
#include "game/ui/ConfirmSaveButton.h"

#include "engine/core/Fields.h"
#include "game/ui/ConfirmSavePopup.h"

ENGINE_REGISTER_COMPONENT(ConfirmSaveButton, BaseButton) {}

void ConfirmSaveButton::OnClick() {
  if (engine::SceneObject* o = FindParentByName("ConfirmSavePopup"))
    if (auto* popup = o->GetComponent<ConfirmSavePopup>()) popup->Confirm();
}
