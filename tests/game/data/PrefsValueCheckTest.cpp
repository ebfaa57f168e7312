// Saved numbers are checked as they are read: a value outside its key's range (a hand-edited save, a
// value written by a faulty build) is refused with a warning naming the key, and the key's default is
// used; and no number that is not finite is ever written.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/core/Log.h"
#include "engine/store/MemoryStore.h"
#include "game/data/DishType.h"
#include "game/data/Prefs.h"

namespace {

constexpr float kInfF = std::numeric_limits<float>::infinity();
constexpr float kNanF = std::numeric_limits<float>::quiet_NaN();

// The reader returns double so that one table can serve int, float and double getters. Widening an
// int32_t or a float to double is exact, so plain equality still works, but a float default has to
// be written as double(1.2f), because 1.2 is a different double.
struct BadValue {
  const char* name;
  const char* key;
  engine::StoreValue saved;
  std::function<double()> read;
  double expected;  // the key's default
};
void PrintTo(const BadValue& c, std::ostream* os) { *os << c.name; }

class PrefsRefusesBadValues : public ::testing::TestWithParam<BadValue> {
 protected:
  engine::MemoryStore store;
  void SetUp() override { engine::KeyValueStore::SetCurrent(&store); }
  void TearDown() override { engine::KeyValueStore::SetCurrent(nullptr); }
};

TEST_P(PrefsRefusesBadValues, WithAWarningNamingTheKeyAndTheDefault) {
  const BadValue& c = GetParam();
  // The bad value goes straight into the store, since the Prefs setters refuse numbers that are
  // not finite. The variant's type picks the store call, so the value is saved in the encoding its
  // getter expects.
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        // With a plain if, every branch would have to compile for every type, and SetInt would be
        // handed a string.
        if constexpr (std::is_same_v<T, int32_t>)
          store.SetInt(c.key, v);
        else if constexpr (std::is_same_v<T, float>)
          store.SetFloat(c.key, v);
        else
          store.SetString(c.key, v);
      },
      c.saved);
  // Starts after the value is planted, so the lines counted below come from the read alone.
  engine::LogCapture log;
  EXPECT_EQ(c.read(), c.expected);
  // One warning per refused read; the ASSERT also protects the access to the first line below.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find(c.key), std::string::npos) << log.Lines()[0];
}

// The text "1E+400" parses without error but overflows to infinity, so it is caught by the range
// check and not by the parser. Lower limits differ by key: a speed of 0 is refused while a boost
// time of 0 is valid, and a dish level may go down to -1 while a vault level stops at 0.
const BadValue kBadValues[] = {
    {"GoldNan", "GOLD", std::string("nan"), [] { return Prefs::Gold(); }, 6.0},
    {"GoldInfinite", "GOLD", std::string("\u221E"), [] { return Prefs::Gold(); }, 6.0},
    {"GoldMinusInfinite", "GOLD", std::string("-Infinity"), [] { return Prefs::Gold(); }, 6.0},
    {"GoldHugeNegative", "GOLD", std::string("-1E+300"), [] { return Prefs::Gold(); }, 6.0},
    {"GemNan", "GEM", std::string("NaN"), [] { return Prefs::Gem(); }, 0.0},
    {"GemNegative", "GEM", std::string("-5"), [] { return Prefs::Gem(); }, 0.0},
    {"TimeOfflineInfinite", "TIME_OFFLINE", std::string("1E+400"), [] { return Prefs::TimeOffline(); }, 0.0},
    {"TimeOfflineNegative", "TIME_OFFLINE", std::string("-100"), [] { return Prefs::TimeOffline(); }, 0.0},
    {"BoostNan", "CURRENT_TIME_BOOST", kNanF, [] { return double(Prefs::CurrentTimeBoost()); }, 0.0},
    {"BoostNegative", "CURRENT_TIME_BOOST", -3.0f, [] { return double(Prefs::CurrentTimeBoost()); }, 0.0},
    {"StaffSpeedInfinite", "SPEED_STAFF", kInfF, [] { return double(Prefs::StaffSpeed()); }, double(1.2f)},
    {"ChefSpeedZero", "SPEED_CHEF", 0.0f, [] { return double(Prefs::ChefSpeed()); }, double(1.2f)},
    {"CustomerSpeedNegative", "SPEED_CUSTOMER", -1.0f, [] { return double(Prefs::CustomerSpeed()); }, double(1.2f)},
    {"FreeGemDayPastTheMonth", "DAY_GET_FREE_GEM", int32_t{32}, [] { return double(Prefs::DayGetFreeGem()); }, 0.0},
    {"DishLevelBelowLocked", "LEVEL_DISH_Soda", int32_t{-7}, [] { return double(Prefs::GetLeveDish(DishType::Soda)); },
     -1.0},
    {"VaultLevelNegative", "LEVEL_VAULT_VaultProfit", int32_t{-1},
     [] { return double(Prefs::GetLevelVault("VaultProfit")); }, 0.0},
};
INSTANTIATE_TEST_SUITE_P(Keys, PrefsRefusesBadValues, ::testing::ValuesIn(kBadValues),
                         [](const auto& info) { return std::string(info.param.name); });

class PrefsWriteGuard : public ::testing::Test {
 protected:
  engine::MemoryStore store;
  void SetUp() override { engine::KeyValueStore::SetCurrent(&store); }
  void TearDown() override { engine::KeyValueStore::SetCurrent(nullptr); }
};

TEST_F(PrefsWriteGuard, ANumberThatIsNotFiniteIsNeverWrittenAndTheLastGoodValueStays) {
  // Good values go in first and before the log capture, so there is something to preserve and
  // these writes cannot add to the line count.
  Prefs::SetGold(1234);
  Prefs::SetGem(5);
  Prefs::SetCurrentTimeBoost(200);
  Prefs::SetStaffSpeed(1.7f);
  engine::LogCapture log;
  Prefs::SetGold(std::nan(""));
  Prefs::SetGem(std::numeric_limits<double>::infinity());
  Prefs::SetTimeOffline(-std::numeric_limits<double>::infinity());
  Prefs::SetCurrentTimeBoost(kNanF);
  Prefs::SetStaffSpeed(kInfF);
  // Looks at the saved entries themselves, because a getter would hide a bad value by returning
  // the default.
  EXPECT_EQ(store.Saved().at("GOLD"), engine::StoreValue(std::string("1234")));
  EXPECT_EQ(store.Saved().at("GEM"), engine::StoreValue(std::string("5")));
  // This key had no earlier value, so the refused write must not create one.
  EXPECT_EQ(store.Saved().count("TIME_OFFLINE"), 0u);
  EXPECT_EQ(store.Saved().at("CURRENT_TIME_BOOST"), engine::StoreValue(200.0f));
  EXPECT_EQ(store.Saved().at("SPEED_STAFF"), engine::StoreValue(1.7f));
  EXPECT_EQ(Prefs::Gold(), 1234.0);
  // Five refused setters, one line each. The getter call just above must add none, since 1234 is
  // in range.
  ASSERT_EQ(log.Lines().size(), 5u);
  for (const char* key : {"GOLD", "GEM", "TIME_OFFLINE", "CURRENT_TIME_BOOST", "SPEED_STAFF"})
    EXPECT_TRUE(log.Contains(key)) << key;
}

// Guards against checks that are too strict: 0 for gold and boost time, 31 for the day and -1 for
// a dish level all belong to their ranges. The capture is opened first, so a warning from a setter
// or a getter fails the test.
TEST_F(PrefsWriteGuard, GoodValuesAtTheEdgesOfTheirRangesReadBackWithoutAWord) {
  engine::LogCapture log;
  Prefs::SetGold(0);
  Prefs::SetGem(0.5);
  Prefs::SetDayGetFreeGem(31);
  Prefs::SetLevelDish(DishType::Soda, -1);
  Prefs::SetCurrentTimeBoost(0);
  EXPECT_EQ(Prefs::Gold(), 0.0);
  EXPECT_EQ(Prefs::Gem(), 0.5);
  EXPECT_EQ(Prefs::DayGetFreeGem(), 31);
  EXPECT_EQ(Prefs::GetLeveDish(DishType::Soda), -1);
  EXPECT_EQ(Prefs::CurrentTimeBoost(), 0.0f);
  // The streamed text is evaluated only when the check fails, which is when a first line exists to
  // be read.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0];
}

}  // namespace
