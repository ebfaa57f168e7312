/*
 * Looks up the enclosing popup on each click and calls its Cancel(), which also drops the offered
 * entries.
 */
#include "game/ui/CancelSaveButton.h"

#include "engine/core/Fields.h"
#include "game/ui/ConfirmSavePopup.h"

ENGINE_REGISTER_COMPONENT(CancelSaveButton, BaseButton) {}

void CancelSaveButton::OnClick() {
  if (engine::SceneObject* o = FindParentByName("ConfirmSavePopup"))
    if (auto* popup = o->GetComponent<ConfirmSavePopup>()) popup->Cancel();
}
