/*
 * Registers this pack under its own type, without extra fields.
 */
#include "game/presentation/BuyGoldX2Button.h"

#include "engine/core/Fields.h"

ENGINE_REGISTER_COMPONENT(BuyGoldX2Button, BuyGoldBaseButton) {}
