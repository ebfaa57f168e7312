/*
 * Finds a label on its own object unless content assigned one, and passes text on to it.
 */
#include "game/ui/BaseText.h"

#include "engine/core/Fields.h"

ENGINE_REGISTER_COMPONENT(BaseText, BaseBehaviour) { t.Field("text", &BaseText::text); }

void BaseText::LoadComponents() {
  BaseBehaviour::LoadComponents();
  if (!text) text = Object()->GetComponent<engine::Text>();
}

void BaseText::SetText(std::string_view s) {
  if (engine::Text* t = text.Get()) t->SetText(s);
}
