/*
 * Maps each saved value to a key of the key-value store. Getters read the store on each call, and
 * most numbers pass through InRange, which swaps a value outside its limits for the default.
 * Setters go through the Save helpers, which write one key and then save the store, so two related
 * values set one after the other reach storage in two separate saves. Keys of the per-item
 * families are built from a prefix and a name by the key functions near the end.
 */
#include "game/data/Prefs.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/data/BasePrefs.h"
#include "game/data/Constant.h"
#include "game/data/NumberText.h"
#include "game/data/TextFormat.h"

namespace {
// Fetched anew for each access, so nothing here holds on to a store that has since stopped being
// the current one.
engine::KeyValueStore& Store() { return engine::KeyValueStore::Current(); }

void SaveBool(std::string_view key, bool value) {
  BasePrefs::SetBool(key, value);
  Store().Save();
}
void SaveDouble(std::string_view key, double value) {
  BasePrefs::SetDouble(key, value);
  Store().Save();
}
// Floats go straight to the store rather than through BasePrefs, so the finite check is made here,
// before anything is written.
void SaveFloat(std::string_view key, float value) {
  if (!std::isfinite(value)) {
    engine::LogWarning("mivok - " + std::string(key) + " not saved: " + NumberText::Float(value) +
                       " is not a finite number; the saved value stays");
    return;
  }
  Store().SetFloat(key, value);
  Store().Save();
}
void SaveInt(std::string_view key, int value) {
  Store().SetInt(key, value);
  Store().Save();
}
// A saved number outside its key's range (hand-edited, or written by a faulty build) is refused as it
// is read: the key's default is used, with a warning naming the key.
template <class T>
T InRange(std::string_view key, T value, T low, T high, T fallback, const char* range) {
  // Both bounds are inclusive. The fallback is only returned, not written back, so a bad value
  // stays in the save and warns again on each read until a setter replaces it.
  if (value >= low && value <= high) return value;  // false for NaN
  engine::LogWarning("mivok - saved " + std::string(key) + " is " +
                     NumberText::Double(static_cast<double>(value), '.') + ", not " + range + "; using " +
                     NumberText::Double(static_cast<double>(fallback), '.'));
  return fallback;
}
constexpr double kInf = std::numeric_limits<double>::infinity();
// The largest finite values serve as upper bounds, which lets any finite amount through while
// infinity fails the range test.
constexpr double kMaxDouble = std::numeric_limits<double>::max();
constexpr float kMaxFloat = std::numeric_limits<float>::max();
// Walking speeds grow by 0.5 per upgrade bought; far past any restaurant's list.
constexpr float kMaxSpeed = 1000.0f;

// The fallback covers an absent key and a value out of range, but text that cannot be parsed
// arrives as 0 and passes the check: unreadable gold gives 0, not GOLD_DEFAULT.
double Amount(std::string_view key, double fallback) {
  return InRange(key, BasePrefs::ParseDouble(key, fallback), 0.0, kMaxDouble, fallback, "a finite amount of 0 or more");
}
float Seconds(std::string_view key, float fallback) {
  return InRange(key, Store().GetFloat(key, fallback), 0.0f, kMaxFloat, fallback,
                 "a finite number of seconds of 0 or more");
}
float Speed(std::string_view key) {
  // InRange includes its lower bound, so the bound is the smallest float above 0; a saved speed of
  // exactly 0 is then refused and DEFAULT_SPEED used.
  return InRange(key, Store().GetFloat(key, Constant::DEFAULT_SPEED), std::nextafter(0.0f, 1.0f), kMaxSpeed,
                 Constant::DEFAULT_SPEED, "a speed above 0 and at most 1000");
}

// Joins the two with one underscore: "OPEN_RESTAURANT" and "Name" give "OPEN_RESTAURANT_Name".
// Changing this would orphan the saved values of the families built with it.
std::string WithPrefix(std::string_view family, std::string_view suffix) {
  std::string key(family);
  key += '_';
  key += suffix;
  return key;
}
}  // namespace

bool Prefs::IsMusicOn() { return BasePrefs::GetBool(IS_MUSIC_ON, true); }
void Prefs::SetIsMusicOn(bool value) { SaveBool(IS_MUSIC_ON, value); }
bool Prefs::IsSfxOn() { return BasePrefs::GetBool(IS_SFX_ON, true); }
void Prefs::SetIsSfxOn(bool value) { SaveBool(IS_SFX_ON, value); }
bool Prefs::IsVibrationOn() { return BasePrefs::GetBool(IS_VIBRATION_ON, true); }
void Prefs::SetIsVibrationOn(bool value) { SaveBool(IS_VIBRATION_ON, value); }
bool Prefs::IsTutorialUpgrade() { return BasePrefs::GetBool(TUTORIAL_UPGRADE, false); }
void Prefs::SetIsTutorialUpgrade(bool value) { SaveBool(TUTORIAL_UPGRADE, value); }
bool Prefs::IsTutorialVault() { return BasePrefs::GetBool(TUTORIAL_VAULT, false); }
void Prefs::SetIsTutorialVault(bool value) { SaveBool(TUTORIAL_VAULT, value); }
bool Prefs::IsRate() { return BasePrefs::GetBool(IS_RATE, false); }
void Prefs::SetIsRate(bool value) { SaveBool(IS_RATE, value); }

// A new save has no gold key and so starts with GOLD_DEFAULT, while a saved 0 is in range and
// stays 0.
double Prefs::Gold() { return Amount(GOLD, Constant::GOLD_DEFAULT); }
void Prefs::SetGold(double value) { SaveDouble(GOLD, value); }
double Prefs::Gem() { return Amount(GEM, 0); }
void Prefs::SetGem(double value) { SaveDouble(GEM, value); }
double Prefs::TimeOffline() { return Amount(TIME_OFFLINE, 0); }
void Prefs::SetTimeOffline(double value) { SaveDouble(TIME_OFFLINE, value); }

float Prefs::CurrentTimeBoost() { return Seconds(CURRENT_TIME_BOOST, 0.0f); }
void Prefs::SetCurrentTimeBoost(float value) { SaveFloat(CURRENT_TIME_BOOST, value); }
double Prefs::TimeBoostAway() { return Amount(TIME_BOOST_AWAY, 0); }
void Prefs::SetTimeBoostAway(double value) { SaveDouble(TIME_BOOST_AWAY, value); }
float Prefs::StaffSpeed() { return Speed(SPEED_STAFF); }
void Prefs::SetStaffSpeed(float value) { SaveFloat(SPEED_STAFF, value); }
float Prefs::ChefSpeed() { return Speed(SPEED_CHEF); }
void Prefs::SetChefSpeed(float value) { SaveFloat(SPEED_CHEF, value); }
float Prefs::CustomerSpeed() { return Speed(SPEED_CUSTOMER); }
void Prefs::SetCustomerSpeed(float value) { SaveFloat(SPEED_CUSTOMER, value); }

// Holds only a day of the month, so the same day number in two different months looks identical to
// a caller.
int Prefs::DayGetFreeGem() {
  return InRange(DAY_GET_FREE_GEM, Store().GetInt(DAY_GET_FREE_GEM, 0), 0, 31, 0,
                 "a day of the month from 1 to 31 (0: never)");
}
void Prefs::SetDayGetFreeGem(int value) { SaveInt(DAY_GET_FREE_GEM, value); }
// Returned as stored, without a range check, as is the restaurant number below; a caller that uses
// either as an index must bound it first.
int Prefs::City() { return Store().GetInt(CITY, 0); }
void Prefs::SetCity(int value) { SaveInt(CITY, value); }
int Prefs::Restaurant() { return Store().GetInt(RESTAURANT, 0); }
void Prefs::SetRestaurant(int value) { SaveInt(RESTAURANT, value); }
std::string Prefs::RestaurantName() { return Store().GetString(RESTAURANT_NAME, ""); }
void Prefs::SetRestaurantName(std::string_view value) {
  Store().SetString(RESTAURANT_NAME, value);
  Store().Save();
}

int Prefs::NumberNotation() {
  // Any number but 0 and 1 falls back to suffixes: a saved 2 logs a warning and reads as 0.
  return InRange(NUMBER_NOTATION, Store().GetInt(NUMBER_NOTATION, 0), 0, 1, 0, "0 (suffixes) or 1 (scientific)");
}
void Prefs::SetNumberNotation(int value) { SaveInt(NUMBER_NOTATION, value); }
int Prefs::TextSize() { return InRange(TEXT_SIZE, Store().GetInt(TEXT_SIZE, 0), 0, 1, 0, "0 (normal) or 1 (large)"); }
void Prefs::SetTextSize(int value) { SaveInt(TEXT_SIZE, value); }

namespace {
// The upper limit is the type's own, so in effect only negative counts are refused. The setters do
// not clamp, so a caller adding to a count must stop before it overflows.
int Count(std::string_view key) {
  return InRange<int32_t>(key, Store().GetInt(key, 0), 0, std::numeric_limits<int32_t>::max(), 0,
                          "a count of 0 or more");
}
}  // namespace

double Prefs::StatGoldEarned() { return Amount(STAT_GOLD_EARNED, 0); }
void Prefs::SetStatGoldEarned(double value) { SaveDouble(STAT_GOLD_EARNED, value); }
int Prefs::StatDishesServed() { return Count(STAT_DISHES_SERVED); }
void Prefs::SetStatDishesServed(int value) { SaveInt(STAT_DISHES_SERVED, value); }
int Prefs::StatCustomers() { return Count(STAT_CUSTOMERS); }
void Prefs::SetStatCustomers(int value) { SaveInt(STAT_CUSTOMERS, value); }
int Prefs::StatRenovations() { return Count(STAT_RENOVATIONS); }
void Prefs::SetStatRenovations(int value) { SaveInt(STAT_RENOVATIONS, value); }
double Prefs::StatTimePlayed() { return Amount(STAT_TIME_PLAYED, 0); }
void Prefs::SetStatTimePlayed(double value) { SaveDouble(STAT_TIME_PLAYED, value); }
double Prefs::StatBestGoldPerMinute() { return Amount(STAT_BEST_GOLD_PER_MINUTE, 0); }
void Prefs::SetStatBestGoldPerMinute(double value) { SaveDouble(STAT_BEST_GOLD_PER_MINUTE, value); }

// The enum value's name goes into the key, not its number: Hot_Dog gives "LEVEL_DISH_Hot_Dog".
std::string Prefs::LevelDishKey(DishType dishType) {
  return TextFormat::Format("{0}_{1}", {LEVEL_DISH, engine::EnumName(dishType)});
}
std::string Prefs::LevelVaultKey(std::string_view name) { return WithPrefix(LEVEL_VAULT, name); }
std::string Prefs::UpgradeKey(std::string_view id) { return WithPrefix(IS_UPGRADE, id); }
std::string Prefs::OpenRestaurantKey(std::string_view name) { return WithPrefix(OPEN_RESTAURANT, name); }

int Prefs::GetLeveDish(DishType dishType) {
  // A value outside the enum has an empty name, and all such values would otherwise share the one
  // key "LEVEL_DISH_".
  if (engine::EnumName(dishType).empty()) return -1;
  const std::string key = LevelDishKey(dishType);
  // The default is -1 rather than 0, because 0 already means an unlocked dish; a dish never saved
  // therefore reads as locked.
  return InRange<int32_t>(key, Store().GetInt(key, -1), -1, std::numeric_limits<int32_t>::max(), -1,
                          "a dish level of -1 (locked) or more");
}

void Prefs::SetLevelDish(DishType dishType, int level) {
  // The same guard as in GetLeveDish, but logged as an error, since here a level would be lost;
  // the save is left untouched.
  if (engine::EnumName(dishType).empty()) {
    engine::LogError("mivok - SetLevelDish: no dish kind " + std::to_string(static_cast<int>(dishType)) +
                     "; level not saved");
    return;
  }
  SaveInt(LevelDishKey(dishType), level);
}

int Prefs::GetLevelVault(std::string_view name) {
  const std::string key = LevelVaultKey(name);
  // Here 0 itself means locked, so it serves as both the default and the lowest level, unlike
  // dishes.
  return InRange<int32_t>(key, Store().GetInt(key, 0), 0, std::numeric_limits<int32_t>::max(), 0,
                          "a vault level of 0 (locked) or more");
}
// The level is written unchecked; a negative one is stored, then refused and read as 0 by
// GetLevelVault.
void Prefs::SetLevelVault(std::string_view name, int value) { SaveInt(LevelVaultKey(name), value); }
bool Prefs::IsUpgrade(std::string_view id) { return BasePrefs::GetBool(UpgradeKey(id), false); }
void Prefs::SetUpgrade(std::string_view id, bool upgrade) { SaveBool(UpgradeKey(id), upgrade); }
bool Prefs::IsOpenRestaurant(std::string_view name) { return BasePrefs::GetBool(OpenRestaurantKey(name), false); }
// Opening goes one way: this writes only true, and the class has no call that closes a restaurant
// again.
void Prefs::OpenRestaurant(std::string_view name) { SaveBool(OpenRestaurantKey(name), true); }
