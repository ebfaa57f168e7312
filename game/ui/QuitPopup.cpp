/*
 * Registers the popup with no fields of its own; its behaviour is BasePopup's.
 */
#include "game/ui/QuitPopup.h"

#include "engine/core/Fields.h"

ENGINE_REGISTER_COMPONENT(QuitPopup, BasePopup) {}
