#pragma once
// When a character may say a line.
#include "engine/core/Enum.h"

ENGINE_ENUM(ConversationType, CUSTOMER_BEGIN, CUSTOMER_DONE, STAFF_DONE, STAFF_ORDER, STAFF)
