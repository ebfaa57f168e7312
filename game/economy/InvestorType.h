#pragma once
// What an investor offers.
#include "engine/core/Enum.h"

ENGINE_ENUM(InvestorType, GOLD, GEM)
