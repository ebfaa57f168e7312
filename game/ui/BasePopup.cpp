#include "game/ui/BasePopup.h"

#include "engine/content/FieldTraits.h"

ENGINE_REGISTER_COMPONENT(BasePopup, BaseBehaviour) {}
