#pragma once
// The game's one entry point for saved state: every key, its kind, its default and its accessor.
// Every setter writes to the store (engine::KeyValueStore::Current()) and saves it before returning,
// so each change is on persistent storage when the call ends. Getters read the store on every call.
//
// Encodings: bools are integers 1 / 0 (true exactly when 1); Gold, Gem, TimeOffline and TimeBoostAway are strings of
// the default double text, always with '.' (BasePrefs::ParseDouble reads them: absent -> the default,
// unparsable -> 0). Everything else uses the store's own kind.
//
// Checks: a saved number outside its key's range is refused as it is read, with a warning naming the
// key, and the key's default is used: gold, gems and the offline moment must be finite and 0 or more,
// the boost seconds too, the walking speeds above 0 (at most 1000), the free-gem day 0 to 31, a dish
// level -1 or more, a vault level 0 or more. A float or double that is not finite is never written
// (the saved value stays, with a warning naming the key).
//
// Key families: "LEVEL_DISH_<DishType name>", "LEVEL_VAULT_<vault asset name>",
// "IS_UPGRADE_<upgrade title><position>", "OPEN_RESTAURANT_<restaurant asset name>". The suffixes are
// content names: renaming an asset orphans its saved value.
#include <string>
#include <string_view>

#include "game/data/DishType.h"

class Prefs {
 public:
  static constexpr std::string_view IS_MUSIC_ON = "IS_MUSIC_ON";
  static constexpr std::string_view IS_SFX_ON = "IS_SFX_ON";
  static constexpr std::string_view IS_VIBRATION_ON = "IS_VIBRATION_ON";
  static constexpr std::string_view GOLD = "GOLD";
  static constexpr std::string_view GEM = "GEM";
  static constexpr std::string_view LEVEL_DISH = "LEVEL_DISH";
  static constexpr std::string_view LEVEL_VAULT = "LEVEL_VAULT";
  static constexpr std::string_view TIME_OFFLINE = "TIME_OFFLINE";
  static constexpr std::string_view CURRENT_TIME_BOOST = "CURRENT_TIME_BOOST";
  static constexpr std::string_view TIME_BOOST_AWAY = "TIME_BOOST_AWAY";
  static constexpr std::string_view IS_UPGRADE = "IS_UPGRADE";
  static constexpr std::string_view SPEED_STAFF = "SPEED_STAFF";
  static constexpr std::string_view SPEED_CUSTOMER = "SPEED_CUSTOMER";
  static constexpr std::string_view SPEED_CHEF = "SPEED_CHEF";
  static constexpr std::string_view DAY_GET_FREE_GEM = "DAY_GET_FREE_GEM";
  static constexpr std::string_view CITY = "CITY";
  static constexpr std::string_view RESTAURANT = "RESTAURANT";
  static constexpr std::string_view RESTAURANT_NAME = "RESTAURANT_NAME";
  static constexpr std::string_view TUTORIAL_UPGRADE = "TUTORIAL_UPGRADE";
  static constexpr std::string_view TUTORIAL_VAULT = "TUTORIAL_VAULT";
  static constexpr std::string_view OPEN_RESTAURANT = "OPEN_RESTAURANT";
  static constexpr std::string_view IS_RATE = "IS_RATE";
  static constexpr std::string_view NUMBER_NOTATION = "NUMBER_NOTATION";
  static constexpr std::string_view TEXT_SIZE = "TEXT_SIZE";
  static constexpr std::string_view STAT_GOLD_EARNED = "STAT_GOLD_EARNED";
  static constexpr std::string_view STAT_DISHES_SERVED = "STAT_DISHES_SERVED";
  static constexpr std::string_view STAT_CUSTOMERS = "STAT_CUSTOMERS";
  static constexpr std::string_view STAT_RENOVATIONS = "STAT_RENOVATIONS";
  static constexpr std::string_view STAT_TIME_PLAYED = "STAT_TIME_PLAYED";
  static constexpr std::string_view STAT_BEST_GOLD_PER_MINUTE = "STAT_BEST_GOLD_PER_MINUTE";

  // Settings and flags (music, effects and vibration default on; the rest off).
  static bool IsMusicOn();
  static void SetIsMusicOn(bool value);
  static bool IsSfxOn();
  static void SetIsSfxOn(bool value);
  static bool IsVibrationOn();
  static void SetIsVibrationOn(bool value);
  static bool IsTutorialUpgrade();
  static void SetIsTutorialUpgrade(bool value);
  static bool IsTutorialVault();
  static void SetIsTutorialVault(bool value);
  static bool IsRate();
  static void SetIsRate(bool value);

  // Gold defaults to Constant::GOLD_DEFAULT, gems and the offline moment to 0.
  static double Gold();
  static void SetGold(double value);
  static double Gem();
  static void SetGem(double value);
  // Seconds since 1970-01-01 00:00 UTC when the player left; 0 = no absence pending.
  static double TimeOffline();
  static void SetTimeOffline(double value);

  static float CurrentTimeBoost();  // seconds left on the timed boost; default 0
  static void SetCurrentTimeBoost(float value);
  // Seconds since 1970-01-01 00:00 UTC when the game lost focus with CurrentTimeBoost left; 0 while
  // the game has focus (and in saves from before it was kept: such a boost resumes whole).
  static double TimeBoostAway();
  static void SetTimeBoostAway(double value);
  // Walking speeds; default Constant::DEFAULT_SPEED.
  static float StaffSpeed();
  static void SetStaffSpeed(float value);
  static float ChefSpeed();
  static void SetChefSpeed(float value);
  static float CustomerSpeed();
  static void SetCustomerSpeed(float value);

  static int DayGetFreeGem();  // UTC day of the month (1-31) of the last free gems; 0 = never
  static void SetDayGetFreeGem(int value);
  static int City();
  static void SetCity(int value);
  static int Restaurant();
  static void SetRestaurant(int value);
  static std::string RestaurantName();
  static void SetRestaurantName(std::string_view value);

  // Display settings: 0 = suffixes (1.5K), 1 = scientific (1.5e3); text size 0 = normal, 1 = large.
  // Absent (older saves) or out of range: 0.
  static int NumberNotation();
  static void SetNumberNotation(int value);
  static int TextSize();
  static void SetTextSize(int value);

  // Lifetime statistics, never reset (renovation keeps them); absent in older saves: 0. Gold, seconds
  // and the best pace are double texts like Gold; the counts are integers and stop at 2^31 - 1.
  static double StatGoldEarned();
  static void SetStatGoldEarned(double value);
  static int StatDishesServed();
  static void SetStatDishesServed(int value);
  static int StatCustomers();
  static void SetStatCustomers(int value);
  static int StatRenovations();
  static void SetStatRenovations(int value);
  static double StatTimePlayed();  // seconds
  static void SetStatTimePlayed(double value);
  static double StatBestGoldPerMinute();
  static void SetStatBestGoldPerMinute(double value);

  // -1 = locked, 0 = unlocked at the first level. A value outside DishType reads -1 and is not written.
  static int GetLeveDish(DishType dishType);
  static void SetLevelDish(DishType dishType, int level);
  static int GetLevelVault(std::string_view name);  // 0 = locked
  static void SetLevelVault(std::string_view name, int value);
  static bool IsUpgrade(std::string_view id);
  static void SetUpgrade(std::string_view id, bool upgrade);
  static bool IsOpenRestaurant(std::string_view name);
  static void OpenRestaurant(std::string_view name);

  // The keys of the four families.
  static std::string LevelDishKey(DishType dishType);
  static std::string LevelVaultKey(std::string_view name);
  static std::string UpgradeKey(std::string_view id);
  static std::string OpenRestaurantKey(std::string_view name);
};
