/*
 * Makes this pack known to content; it adds no fields.
 */
#include "game/presentation/BuyGoldX5Button.h"

#include "engine/core/Fields.h"

ENGINE_REGISTER_COMPONENT(BuyGoldX5Button, BuyGoldBaseButton) {}
