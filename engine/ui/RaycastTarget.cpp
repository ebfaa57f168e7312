/*
 * Binds the enabled flag to its content field; no base is registered.
 */
#include "engine/ui/RaycastTarget.h"

#include "engine/content/FieldTraits.h"

ENGINE_REGISTER_COMPONENT(engine::RaycastTarget, void) { t.Field("enabled", &engine::RaycastTarget::enabled); }
