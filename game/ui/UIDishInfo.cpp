#include "game/ui/UIDishInfo.h"

#include "engine/content/FieldTraits.h"

ENGINE_REGISTER_COMPONENT(UIDishInfo, BaseBehaviour) {}
