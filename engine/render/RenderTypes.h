#pragma once
// The drawing classes that content names and the sprite file kind; called before content loads (see
// RegisterClass in engine/core/Reflection.h).

namespace engine {

void RegisterRenderTypes();

}  // namespace engine
