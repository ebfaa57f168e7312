/*
 * Resolves the enclosing popup when clicked, so it stores no reference, and leaves all the work to
 * Confirm().
 */
#include "game/ui/ConfirmRenovateButton.h"

#include "engine/core/Fields.h"
#include "game/ui/RenovateConfirmPopup.h"

ENGINE_REGISTER_COMPONENT(ConfirmRenovateButton, BaseButton) {}

void ConfirmRenovateButton::OnClick() {
  if (engine::SceneObject* o = FindParentByName("RenovateConfirmPopup"))
    if (auto* popup = o->GetComponent<RenovateConfirmPopup>()) popup->Confirm();
}
