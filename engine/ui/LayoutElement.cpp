/*
 * Registers the fields LayoutGroup reads when it decides whether to place a child and at what
 * size.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/Fields.h"

ENGINE_REGISTER_COMPONENT(engine::LayoutElement, void) {
  using engine::LayoutElement;
  t.Field("ignoreLayout", &LayoutElement::ignoreLayout)
      .Field("preferredWidth", &LayoutElement::preferredWidth)
      .Field("preferredHeight", &LayoutElement::preferredHeight);
}
