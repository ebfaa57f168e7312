/*
 * Puts each core class into the reflection registry with its own explicit call.
 */
#include "engine/core/CoreTypes.h"

#include "engine/core/Asset.h"
#include "engine/core/ChildSlots.h"
#include "engine/core/Reflection.h"

namespace engine {

void RegisterCoreTypes() {
  RegisterClass<Asset>();
  RegisterClass<ChildSlots>();
}

}  // namespace engine
