/*
 * Registers the popup as a component without adding fields to it.
 */
#include "game/ui/CreditsPopup.h"

#include "engine/core/Fields.h"

ENGINE_REGISTER_COMPONENT(CreditsPopup, BasePopup) {}
