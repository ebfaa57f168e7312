/*
 * Registers the group's fields and keeps the shared count of non-interactable groups right through
 * creation, toggling and destruction.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/content/FieldTraits.h"

ENGINE_REGISTER_COMPONENT(engine::CanvasGroup, void) {
  using engine::CanvasGroup;
  t.Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

namespace engine {

CanvasGroup::~CanvasGroup() {
  // Groups that never reached OnCreated were not counted, so subtracting them would push the count
  // below zero.
  if (counted_ && !interactable) --nonInteractable_;
}

void CanvasGroup::OnCreated() {
  counted_ = true;
  if (!interactable) ++nonInteractable_;
}

void CanvasGroup::SetInteractable(bool i) {
  if (counted_ && i != interactable) nonInteractable_ += i ? -1 : 1;
  interactable = i;
}

}  // namespace engine
