/*
 * Fills the text reference from the descendants while loading, so that a later message has a label
 * to write to.
 */
#include "game/effects/Toast.h"

#include "engine/content/FieldTraits.h"

ENGINE_REGISTER_COMPONENT(Toast, BaseBehaviour) { t.Field("text", &Toast::text); }

void Toast::LoadComponents() {
  BaseBehaviour::LoadComponents();
  if (!text) text = Object()->GetComponentInChildren<engine::Text>(true);
}

void Toast::SetMessage(std::string_view message) {
  if (text) text->SetText(message);
}
