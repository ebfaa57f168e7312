/*
 * Registers the horizontal list's own field; LinearLayoutGroup does the placing.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/core/Fields.h"

ENGINE_REGISTER_COMPONENT(engine::HorizontalLayoutGroup, engine::LinearLayoutGroup) {
  t.Field("childForceExpandHeight", &engine::HorizontalLayoutGroup::childForceExpandHeight);
}
