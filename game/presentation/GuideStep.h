#pragma once
// What the first minute's pointer (GuideHint) shows.
#include "engine/core/Enum.h"

ENGINE_ENUM(GuideStep, NONE, TAP_TO_PLAY, OPEN, DISH, UNLOCK, LEVEL_UP)
