/*
 * Registers the mask as a component without any content fields.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/content/FieldTraits.h"

ENGINE_REGISTER_COMPONENT(engine::RectMask2D, void) {}
