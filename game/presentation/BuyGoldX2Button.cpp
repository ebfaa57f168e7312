#include "game/presentation/BuyGoldX2Button.h"

#include "engine/content/FieldTraits.h"

ENGINE_REGISTER_COMPONENT(BuyGoldX2Button, BuyGoldBaseButton) {}
