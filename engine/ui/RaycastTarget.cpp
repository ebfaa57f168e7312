/*
 * Registers the raycast target with its one content field, "enabled".
 */
#include "engine/ui/RaycastTarget.h"

#include "engine/core/Fields.h"

ENGINE_REGISTER_COMPONENT(engine::RaycastTarget, void) { t.Field("enabled", &engine::RaycastTarget::enabled); }
