#pragma once
// The collider classes that content names; called before content loads (see RegisterClass in
// engine/core/Reflection.h).

namespace engine {

void RegisterPhysicsTypes();

}  // namespace engine
