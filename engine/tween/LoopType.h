#pragma once
// How a looping tween starts its next round: Restart jumps back to the start values, Yoyo plays the
// round backwards (there and back again counts as two rounds).
#include "engine/core/Enum.h"

namespace engine {
ENGINE_ENUM(LoopType, Restart, Yoyo)
}
