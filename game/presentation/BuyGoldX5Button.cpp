#include "game/presentation/BuyGoldX5Button.h"

#include "engine/content/FieldTraits.h"

ENGINE_REGISTER_COMPONENT(BuyGoldX5Button, BuyGoldBaseButton) {}
