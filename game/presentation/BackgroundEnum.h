#pragma once
// Which screen edge a background strip (UITopBotBackground) fills beyond the safe area.
#include "engine/core/Enum.h"

ENGINE_ENUM(BackgroundEnum, TOP, BOT)
