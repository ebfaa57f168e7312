/*
 * Registers the mask component with no fields for content to set.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/Fields.h"

ENGINE_REGISTER_COMPONENT(engine::RectMask2D, void) {}
