#include "game/ui/QuitPopup.h"

#include "engine/content/FieldTraits.h"

ENGINE_REGISTER_COMPONENT(QuitPopup, BasePopup) {}
