/*
 * Registers the component, with no fields of its own for content.
 */
#include "game/presentation/BaseSound.h"

#include "engine/content/FieldTraits.h"

ENGINE_REGISTER_COMPONENT(BaseSound, BaseBehaviour) {}
