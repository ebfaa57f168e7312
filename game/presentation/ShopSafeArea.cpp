/*
 * Registers the component with no content fields of its own.
 */
#include "game/presentation/ShopSafeArea.h"

#include "engine/content/FieldTraits.h"

ENGINE_REGISTER_COMPONENT(ShopSafeArea, engine::SafeArea) {}
