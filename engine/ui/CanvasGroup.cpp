#include "engine/ui/CanvasGroup.h"

#include "engine/core/Fields.h"

ENGINE_REGISTER_COMPONENT(engine::CanvasGroup, void) {
  using engine::CanvasGroup;
  t.Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}
