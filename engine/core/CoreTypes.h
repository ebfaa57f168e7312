#pragma once
// The core classes that content names (the asset base, child slots); called before content loads,
// with the other modules' and the game layers' lists (see RegisterClass in engine/core/Reflection.h).

namespace engine {

void RegisterCoreTypes();

}  // namespace engine
