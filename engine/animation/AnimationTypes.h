#pragma once
// The animation classes that content names, the character assembly file kind and its check; called
// before content loads (see RegisterClass in engine/core/Reflection.h).

namespace engine {

void RegisterAnimationTypes();

}  // namespace engine
