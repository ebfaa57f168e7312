/*
 * Registers the pack, adding no fields to those of its base.
 */
#include "game/presentation/BuyGoldNormalButton.h"

#include "engine/core/Fields.h"

ENGINE_REGISTER_COMPONENT(BuyGoldNormalButton, BuyGoldBaseButton) {}
