/*
 * Exposes childForceExpandWidth to content and registers LinearLayoutGroup as the base type.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/core/Fields.h"

ENGINE_REGISTER_COMPONENT(engine::VerticalLayoutGroup, engine::LinearLayoutGroup) {
  t.Field("childForceExpandWidth", &engine::VerticalLayoutGroup::childForceExpandWidth);
}
