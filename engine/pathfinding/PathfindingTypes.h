#pragma once
// The path-finding classes that content names; called before content loads (see RegisterClass in
// engine/core/Reflection.h).

namespace engine {

void RegisterPathfindingTypes();

}  // namespace engine
