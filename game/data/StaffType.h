#pragma once
// How a restaurant's staff is organised: ONE kind does everything; TWO has order staff and chefs.
#include "engine/core/Enum.h"

ENGINE_ENUM(StaffType, ONE, TWO)
