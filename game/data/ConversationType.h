#pragma once
// When a speech line is said: customers on the way in and on leaving, staff on finishing an order,
// on taking one, and while working.
#include "engine/core/Enum.h"

ENGINE_ENUM(ConversationType, CUSTOMER_BEGIN, CUSTOMER_DONE, STAFF_DONE, STAFF_ORDER, STAFF)
