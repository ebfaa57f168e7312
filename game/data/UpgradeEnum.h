#pragma once
// Kinds of restaurant upgrades; what `value` means depends on the kind.
#include "engine/core/Enum.h"

ENGINE_ENUM(UpgradeEnum, CHEF, STAFF, CUSTOMER, COOKING_TIME, CUSTOMER_WALK_FATER, STAFF_WALK_FASTER, MULTI_PROFIT,
            MULTI_ALL_PROFIT, CHEF_WALK_FASTER)
