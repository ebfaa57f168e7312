#include "game/ui/CreditsPopup.h"

#include "engine/content/FieldTraits.h"

ENGINE_REGISTER_COMPONENT(CreditsPopup, BasePopup) {}
