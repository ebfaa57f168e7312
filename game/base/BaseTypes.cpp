/*
 * Registers the base behaviour, then the spawner that derives from it.
 */
#include "game/base/BaseTypes.h"

#include "engine/core/Reflection.h"
#include "game/base/BaseBehaviour.h"
#include "game/base/Spawner.h"

void RegisterBaseTypes() {
  engine::RegisterClass<BaseBehaviour>();
  engine::RegisterClass<Spawner>();
}
