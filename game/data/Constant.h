#pragma once
// The fixed numbers of the economy and the enumerations of the ad and reward code. A Part of the game
// that uses a number states its rule there; this is only the list. Values that balance content
// (prices, cooking times, level tables) do not belong here: they live in the data assets.
#include <cstdint>

#include "engine/core/Enum.h"

namespace Constant {

// 32-bit floats on purpose: the economy widens them to double where they meet one, and
// 1.08f widened is 1.0800000429153442, which the price tables are built on.
inline constexpr float MULTI_PRICE = 1.08f;
inline constexpr float MULTI_UPGRADE = 1.2f;
inline constexpr float DEFAULT_SPEED = 1.2f;
inline constexpr float UPGRADE_SPEED = 0.5f;

// Dish levels counted from 0 (shown as level + 1).
inline constexpr int32_t UNLOCK_MACHINE_1 = 0;
inline constexpr int32_t UNLOCK_MACHINE_2 = 9;
inline constexpr int32_t UNLOCK_MACHINE_3 = 49;

inline constexpr int32_t MIN_TIME_OFFLINE = 5;    // minutes
inline constexpr int32_t MAX_TIME_OFFLINE = 240;  // minutes
inline constexpr int32_t MULTI_GOLD_OFFLINE = 18;
inline constexpr int32_t MULTI_GOLD_ADS = 2;
inline constexpr int32_t TIME_SPAWN_INVESTOR = 120;  // seconds
inline constexpr int32_t TIME_SHOW_INVESTOR = 20;    // seconds
inline constexpr int32_t GOLD_DEFAULT = 6;

ENGINE_ENUM(TypeReward, NONE, BOOST, FREE_GEM, X2_OFFLINE, INVESTOR)
ENGINE_ENUM(TypeInterstitial, NONE)
ENGINE_ENUM(TypeAds, ADS_OPEN_APP, ADS_REWARDED, ADS_REWARDED_INTERSTITIAL, ADS_INTERSTITIAL, ADS_BANNER)

}  // namespace Constant
