/*
 * Registers layer and order by name, leaving version_ out of reflection.
 */
#include "engine/render/SortingGroup.h"

#include "engine/core/Fields.h"

ENGINE_REGISTER_COMPONENT(engine::SortingGroup, void) {
  t.Field("layer", &engine::SortingGroup::layer).Field("order", &engine::SortingGroup::order);
}
