#pragma once
// A staff member's current job. Shown for debugging; no decision of the game reads it.
#include "engine/core/Enum.h"

ENGINE_ENUM(StaffStatus, FREE, ORDER, COOKING, DISH_UP)
