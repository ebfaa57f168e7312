#pragma once
// The play layer's classes that content names (game/core and game/economy: the restaurant, its staff
// and customers, dishes, wallets, upgrades) and its content rules; called before content loads by
// RegisterGameTypes (game/app/GameTypes.h).

void RegisterPlayTypes();
