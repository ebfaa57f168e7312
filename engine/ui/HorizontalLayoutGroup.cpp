/*
 * Binds the list's height-stretch flag to its content field, with LinearLayoutGroup as registered
 * base.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/content/FieldTraits.h"

ENGINE_REGISTER_COMPONENT(engine::HorizontalLayoutGroup, engine::LinearLayoutGroup) {
  t.Field("childForceExpandHeight", &engine::HorizontalLayoutGroup::childForceExpandHeight);
}
