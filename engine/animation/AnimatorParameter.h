#pragma once
// A named bool parameter of a StateAnimator and the value it returns to whenever the animator is
// deactivated. Content: { "name": "Hide", "defaultValue": false }.
#include <string>

#include "engine/core/Reflection.h"

namespace engine {

struct AnimatorParameter {
  ENGINE_REFLECT(AnimatorParameter)
  std::string name;
  bool defaultValue = false;
};

}  // namespace engine
