/*
 * Finds the enclosing popup at click time and hands the decision to its Cancel(); without that
 * ancestor nothing happens.
 */
#include "game/ui/CancelRenovateButton.h"

#include "engine/core/Fields.h"
#include "game/ui/RenovateConfirmPopup.h"

ENGINE_REGISTER_COMPONENT(CancelRenovateButton, BaseButton) {}

void CancelRenovateButton::OnClick() {
  if (engine::SceneObject* o = FindParentByName("RenovateConfirmPopup"))
    if (auto* popup = o->GetComponent<RenovateConfirmPopup>()) popup->Cancel();
}
