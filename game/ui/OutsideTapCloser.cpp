/*
 * A click climbs from the parent object upwards and closes the nearest popup it meets, doing
 * nothing if there is none.
 */
#include "game/ui/OutsideTapCloser.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "game/ui/BasePopup.h"

ENGINE_REGISTER_COMPONENT(OutsideTapCloser, BaseButton) {}

void OutsideTapCloser::OnClick() {
  for (engine::SceneObject* o = Object()->Parent(); o; o = o->Parent())
    if (BasePopup* popup = o->GetComponent<BasePopup>()) {
      popup->Close();
      return;
    }
}
