#pragma once
// The UI classes that content names; called before content loads (see RegisterClass in
// engine/core/Reflection.h).

namespace engine {

void RegisterUiTypes();

}  // namespace engine
