/*
 * Moves children to their listed positions, by index, whenever the child count differs from the
 * last one applied.
 */
#include "engine/core/ChildSlots.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"

ENGINE_REGISTER_COMPONENT(engine::ChildSlots, void) { t.Field("positions", &engine::ChildSlots::positions); }

namespace engine {

void ChildSlots::Apply() {
  SceneObject* o = Object();
  if (!o) return;
  appliedCount = o->ChildCount();
  for (size_t i = 0; i < appliedCount && i < positions.size(); ++i) o->Child(i)->SetLocalPosition(positions[i]);
}

void ChildSlots::OnFrame() {
  // Swapping or reordering children at an equal count goes unnoticed.
  if (Object()->ChildCount() != appliedCount) Apply();
}

}  // namespace engine
