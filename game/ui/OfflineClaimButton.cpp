/*
 * Registers the plain claim button, with no content fields of its own.
 */
#include "game/ui/OfflineClaimButton.h"

#include "engine/content/FieldTraits.h"

ENGINE_REGISTER_COMPONENT(OfflineClaimButton, OfflineClaimBaseButton) {}
