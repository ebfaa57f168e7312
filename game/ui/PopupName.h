#pragma once
// Every screen of the game but the home overlay is a popup, created on first use from its template.
#include "engine/core/Enum.h"

ENGINE_ENUM(PopupName, HOME, VAULT, VAULT_DETAIL, OFFLINE, INVESTOR, SETTING, TOTAL_BOOST, UPGRADE, SHOP, RATE,
            RENOVATE, LOADING_RENOVATE, OPEN, MAP, BACKUP, SAVE_CONFIRM, RENOVATE_CONFIRM, STATISTICS, CREDITS, QUIT)
