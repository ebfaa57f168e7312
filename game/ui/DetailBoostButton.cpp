#include "game/ui/DetailBoostButton.h"

#include "engine/content/FieldTraits.h"

ENGINE_REGISTER_COMPONENT(DetailBoostButton, BaseBehaviour) {}
