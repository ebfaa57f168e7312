#pragma once
// Whether a seat, a food counter or a cooking machine is taken. FREE = 0, USE = 1.
#include "engine/core/Enum.h"

ENGINE_ENUM(Status, FREE, USE)
