#pragma once
// ONE: one kind of staff takes orders, cooks and serves. TWO: order staff and chefs are separate kinds.
#include "engine/core/Enum.h"

ENGINE_ENUM(StaffType, ONE, TWO)
