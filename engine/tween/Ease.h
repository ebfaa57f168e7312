#pragma once
// Easing curves: map linear progress t in [0, 1] to eased progress. Every curve gives exactly 0 at t = 0
// and exactly 1 at t = 1; Back curves overshoot in between (InBack first pulls below 0), OutBounce stays
// within [0, 1]. Values of t outside [0, 1] are clamped.
//
// Content names them by value name ("Linear", "OutQuad", "InBack", ...).
#include "engine/core/Enum.h"

namespace engine {

ENGINE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
            InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InBack, OutBack,
            InOutBack, OutBounce)

float EaseValue(Ease ease, float t);

}  // namespace engine
