/*
 * Registers the grid and seeker component classes with the reflection layer in one call.
 */
#include "engine/pathfinding/PathfindingTypes.h"

#include "engine/core/Reflection.h"
#include "engine/pathfinding/PathGrid.h"
#include "engine/pathfinding/Seeker.h"

namespace engine {

void RegisterPathfindingTypes() {
  RegisterClass<PathGrid>();
  RegisterClass<Seeker>();
}

}  // namespace engine
