/*
 * Registers AdsControl with the engine's reflection as the services layer's only class.
 */
#include "game/services/ServicesTypes.h"

#include "engine/core/Reflection.h"
#include "game/services/AdsControl.h"

void RegisterServicesTypes() { engine::RegisterClass<AdsControl>(); }
