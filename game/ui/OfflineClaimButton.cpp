/*
 * Registers the plain claim button on top of the shared claim base.
 */
#include "game/ui/OfflineClaimButton.h"

#include "engine/core/Fields.h"

ENGINE_REGISTER_COMPONENT(OfflineClaimButton, OfflineClaimBaseButton) {}
