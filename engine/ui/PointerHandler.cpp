/*
 * Registers the pointer handler base class, which has no content fields.
 */
#include "engine/ui/PointerHandler.h"

#include "engine/content/FieldTraits.h"

ENGINE_REGISTER_COMPONENT(engine::PointerHandler, void) {}
