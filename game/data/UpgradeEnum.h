#pragma once
// The kind of an upgrade; what its `value` means depends on the kind (CHEF, STAFF, CUSTOMER: how many;
// MULTI_PROFIT, MULTI_ALL_PROFIT: the factor; the others: unused). The names are content text.
#include "engine/core/Enum.h"

ENGINE_ENUM(UpgradeEnum, CHEF, STAFF, CUSTOMER, COOKING_TIME, CUSTOMER_WALK_FATER, STAFF_WALK_FASTER, MULTI_PROFIT,
            MULTI_ALL_PROFIT, CHEF_WALK_FASTER)
