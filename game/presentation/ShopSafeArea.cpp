/*
 * Registers the shop's safe area component, which inherits all its behaviour.
 */
#include "game/presentation/ShopSafeArea.h"

#include "engine/core/Fields.h"

ENGINE_REGISTER_COMPONENT(ShopSafeArea, engine::SafeArea) {}
