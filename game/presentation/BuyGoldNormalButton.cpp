#include "game/presentation/BuyGoldNormalButton.h"

#include "engine/content/FieldTraits.h"

ENGINE_REGISTER_COMPONENT(BuyGoldNormalButton, BuyGoldBaseButton) {}
