/*
 * Registers the abstract handler base, which has no content fields.
 */
#include "engine/ui/PointerHandler.h"

#include "engine/core/Fields.h"

ENGINE_REGISTER_COMPONENT(engine::PointerHandler, void) {}
