#pragma once
// One state of a StateAnimator: a short clip that animates the animator's object, and when it plays.
//
// Content:
//   { "name": "Hide", "duration": 0.2, "ease": "InQuad",
//     "animateScale": true, "scaleFrom": [1, 1, 1], "scaleTo": [0.8, 0.8, 1],
//     "animateAlpha": true, "alphaFrom": 1, "alphaTo": 0,
//     "when": "Hide", "whenValue": true,
//     "endEvent": "Invisible", "next": "", "loop": false }
//
//   duration      seconds of the clip (0: it ends as soon as it starts)
//   ease          easing curve over the clip (Ease value names)
//   scaleFrom/To  the object's local scale, from → to, when animateScale
//   alphaFrom/To  opacity of every sprite, image and text under the object, from → to, when animateAlpha
//                 (a multiplier of each one's own alpha, restored when the animator is deactivated)
//   when          a bool parameter: the state is entered when it equals whenValue, and left (back to the
//                 first state) when it no longer does; empty: entered only as the first state or as a
//                 `next`
//   endEvent      raised once when a clip that does not loop reaches its end ("" = none)
//   next          state entered when the clip ends ("" = stay on its last pose)
//   loop          the clip starts over at its end (no end event, no next)
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/tween/Ease.h"

namespace engine {

struct AnimatorState {
  ENGINE_REFLECT(AnimatorState)
  std::string name;
  float duration = 0.25f;
  Ease ease = Ease::Linear;
  bool loop = false;
  bool animateScale = false;
  Vec3 scaleFrom{1.0f, 1.0f, 1.0f};
  Vec3 scaleTo{1.0f, 1.0f, 1.0f};
  bool animateAlpha = false;
  float alphaFrom = 1.0f;
  float alphaTo = 1.0f;
  std::string when;
  bool whenValue = true;
  std::string endEvent;
  std::string next;
};

}  // namespace engine
