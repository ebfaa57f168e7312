// Saved state: every key, default, encoding, and the promise that every setter has saved on return.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "game/data/NumberText.h"
#include "game/data/Prefs.h"
#include "tests/engine/store/TempDir.h"
#include "tests/game/data/ShortestText.h"

namespace {

// Prefs is reached through static calls and works on whichever store is current, so each test
// installs its own. GoogleTest builds a new fixture object for every test, which means that each
// one starts with an empty store and a save count of zero.
class PrefsTest : public ::testing::Test {
 protected:
  engine::MemoryStore store;
  void SetUp() override { engine::KeyValueStore::SetCurrent(&store); }
  // The pointer is cleared before the member store is destroyed; otherwise the current store would
  // dangle between tests.
  void TearDown() override { engine::KeyValueStore::SetCurrent(nullptr); }
};

TEST_F(PrefsTest, AFreshInstallReadsTheDefaults) {
  EXPECT_EQ(Prefs::Gold(), 6.0);
  EXPECT_EQ(Prefs::Gem(), 0.0);
  EXPECT_EQ(Prefs::TimeOffline(), 0.0);
  // A dish with nothing saved reads -1, which keeps it apart from a dish saved at level 0. Vaults
  // have no such distinction and start at 0.
  for (int d = 0; d < engine::EnumCount<DishType>(); ++d) EXPECT_EQ(Prefs::GetLeveDish(static_cast<DishType>(d)), -1);
  EXPECT_EQ(Prefs::GetLevelVault("VaultProfit"), 0);
  EXPECT_FALSE(Prefs::IsUpgrade("Hire a chef0"));
  EXPECT_EQ(Prefs::StaffSpeed(), 1.2f);
  EXPECT_EQ(Prefs::ChefSpeed(), 1.2f);
  EXPECT_EQ(Prefs::CustomerSpeed(), 1.2f);
  EXPECT_EQ(Prefs::CurrentTimeBoost(), 0.0f);
  EXPECT_EQ(Prefs::DayGetFreeGem(), 0);
  EXPECT_EQ(Prefs::City(), 0);
  EXPECT_EQ(Prefs::Restaurant(), 0);
  EXPECT_EQ(Prefs::RestaurantName(), "");
  EXPECT_TRUE(Prefs::IsMusicOn());
  EXPECT_TRUE(Prefs::IsSfxOn());
  EXPECT_TRUE(Prefs::IsVibrationOn());
  EXPECT_FALSE(Prefs::IsTutorialUpgrade());
  EXPECT_FALSE(Prefs::IsTutorialVault());
  EXPECT_FALSE(Prefs::IsRate());
  EXPECT_FALSE(Prefs::IsOpenRestaurant("BurgerBar"));
  EXPECT_EQ(store.SaveCount(), 0) << "reading never writes";
  EXPECT_TRUE(store.Entries().empty());
}

// One row per setter: the call to make, the key and typed value it must leave in the store, and a
// check through the getter. The stored value is spelled out separately because a setter and getter
// that shared the same wrong key or encoding would still agree with each other.
struct SetterCase {
  const char* name;
  std::function<void()> set;
  const char* key;
  engine::StoreValue stored;
  std::function<bool()> readsBack;
};
void PrintTo(const SetterCase& c, std::ostream* os) { *os << c.name; }

// PrefsTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PrefsSetters : public PrefsTest, public ::testing::WithParamInterface<SetterCase> {};

TEST_P(PrefsSetters, WriteThenSaveBeforeReturning) {
  const auto& c = GetParam();
  c.set();
  // The store is fresh, so exactly one save must come from the call above. Zero would mean the
  // change was left unsaved, and two that the setter saves more than it needs to.
  EXPECT_EQ(store.SaveCount(), 1);
  // Stops the test here when the key is missing, since at() below would throw.
  ASSERT_EQ(store.Saved().count(c.key), 1u) << c.key << " was not saved";
  // StoreValue is a variant, so the kind has to match as well as the number: an int 1 is not equal
  // to a float 1.
  EXPECT_EQ(store.Saved().at(c.key), c.stored);
  EXPECT_FALSE(store.IsUnsaved(c.key));
  EXPECT_TRUE(c.readsBack());
}

using V = engine::StoreValue;
// Switches are stored as int 0 or 1, speeds and the boost time as floats, and gold, gems and
// timestamps as fifteen-digit text. That is why 1766471880.2512345, with ten digits before the
// point, keeps five after it and reads back as 1766471880.25123. Switches that default to on are
// tested by turning them off, so the default cannot pass for a stored value. The last argument
// supplies the test names, which must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    EveryKey, PrefsSetters,
    ::testing::Values(
        SetterCase{"MusicOff", [] { Prefs::SetIsMusicOn(false); }, "IS_MUSIC_ON", V(0),
                   [] { return !Prefs::IsMusicOn(); }},
        SetterCase{"SfxOff", [] { Prefs::SetIsSfxOn(false); }, "IS_SFX_ON", V(0), [] { return !Prefs::IsSfxOn(); }},
        SetterCase{"VibrationOff", [] { Prefs::SetIsVibrationOn(false); }, "IS_VIBRATION_ON", V(0),
                   [] { return !Prefs::IsVibrationOn(); }},
        SetterCase{"TutorialUpgrade", [] { Prefs::SetIsTutorialUpgrade(true); }, "TUTORIAL_UPGRADE", V(1),
                   [] { return Prefs::IsTutorialUpgrade(); }},
        SetterCase{"TutorialVault", [] { Prefs::SetIsTutorialVault(true); }, "TUTORIAL_VAULT", V(1),
                   [] { return Prefs::IsTutorialVault(); }},
        SetterCase{"Rate", [] { Prefs::SetIsRate(true); }, "IS_RATE", V(1), [] { return Prefs::IsRate(); }},
        SetterCase{"Gold", [] { Prefs::SetGold(1234.5); }, "GOLD", V(std::string("1234.5")),
                   [] { return Prefs::Gold() == 1234.5; }},
        SetterCase{"Gem", [] { Prefs::SetGem(15); }, "GEM", V(std::string("15")), [] { return Prefs::Gem() == 15; }},
        SetterCase{"TimeOffline", [] { Prefs::SetTimeOffline(1766471880.2512345); }, "TIME_OFFLINE",
                   V(std::string("1766471880.25123")), [] { return Prefs::TimeOffline() == 1766471880.25123; }},
        SetterCase{"CurrentTimeBoost", [] { Prefs::SetCurrentTimeBoost(299.5f); }, "CURRENT_TIME_BOOST", V(299.5f),
                   [] { return Prefs::CurrentTimeBoost() == 299.5f; }},
        SetterCase{"TimeBoostAway", [] { Prefs::SetTimeBoostAway(1766471880.2512345); }, "TIME_BOOST_AWAY",
                   V(std::string("1766471880.25123")), [] { return Prefs::TimeBoostAway() == 1766471880.25123; }},
        SetterCase{"StaffSpeed", [] { Prefs::SetStaffSpeed(1.7f); }, "SPEED_STAFF", V(1.7f),
                   [] { return Prefs::StaffSpeed() == 1.7f; }},
        SetterCase{"ChefSpeed", [] { Prefs::SetChefSpeed(2.2f); }, "SPEED_CHEF", V(2.2f),
                   [] { return Prefs::ChefSpeed() == 2.2f; }},
        SetterCase{"CustomerSpeed", [] { Prefs::SetCustomerSpeed(1.7f); }, "SPEED_CUSTOMER", V(1.7f),
                   [] { return Prefs::CustomerSpeed() == 1.7f; }},
        SetterCase{"DayGetFreeGem", [] { Prefs::SetDayGetFreeGem(23); }, "DAY_GET_FREE_GEM", V(23),
                   [] { return Prefs::DayGetFreeGem() == 23; }},
        SetterCase{"City", [] { Prefs::SetCity(1); }, "CITY", V(1), [] { return Prefs::City() == 1; }},
        SetterCase{"Restaurant", [] { Prefs::SetRestaurant(2); }, "RESTAURANT", V(2),
                   [] { return Prefs::Restaurant() == 2; }},
        SetterCase{"RestaurantName", [] { Prefs::SetRestaurantName("Snack Bar"); }, "RESTAURANT_NAME",
                   V(std::string("Snack Bar")), [] { return Prefs::RestaurantName() == "Snack Bar"; }},
        SetterCase{
            "LevelDish", [] { Prefs::SetLevelDish(DishType::Hot_Dog, 12); }, "LEVEL_DISH_Hot_Dog", V(12),
            [] { return Prefs::GetLeveDish(DishType::Hot_Dog) == 12 && Prefs::GetLeveDish(DishType::Soda) == -1; }},
        SetterCase{"LevelVault", [] { Prefs::SetLevelVault("VaultProfit", 3); }, "LEVEL_VAULT_VaultProfit", V(3),
                   [] { return Prefs::GetLevelVault("VaultProfit") == 3; }},
        SetterCase{"Upgrade", [] { Prefs::SetUpgrade(std::string("Hire a chef") + "3", true); },
                   "IS_UPGRADE_Hire a chef3", V(1),
                   [] { return Prefs::IsUpgrade("Hire a chef3") && !Prefs::IsUpgrade("Hire a chef2"); }},
        SetterCase{"UpgradeCleared", [] { Prefs::SetUpgrade("Hire a chef3", false); }, "IS_UPGRADE_Hire a chef3", V(0),
                   [] { return !Prefs::IsUpgrade("Hire a chef3"); }},
        SetterCase{"OpenRestaurant", [] { Prefs::OpenRestaurant("BurgerBar"); }, "OPEN_RESTAURANT_BurgerBar", V(1),
                   [] { return Prefs::IsOpenRestaurant("BurgerBar") && !Prefs::IsOpenRestaurant("PizzaPlace"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// These strings are the format of existing saves. Changing one would make the getter look under a
// new key and return the default, as if the player had never saved anything there.
TEST_F(PrefsTest, KeyConstantsAreNamedLikeTheirValues) {
  EXPECT_EQ(Prefs::GOLD, "GOLD");
  EXPECT_EQ(Prefs::LEVEL_DISH, "LEVEL_DISH");
  EXPECT_EQ(Prefs::LEVEL_VAULT, "LEVEL_VAULT");
  EXPECT_EQ(Prefs::IS_UPGRADE, "IS_UPGRADE");
  EXPECT_EQ(Prefs::OPEN_RESTAURANT, "OPEN_RESTAURANT");
  EXPECT_EQ(Prefs::CURRENT_TIME_BOOST, "CURRENT_TIME_BOOST");
  EXPECT_EQ(Prefs::LevelDishKey(DishType::Orange_Juice), "LEVEL_DISH_Orange_Juice");
  EXPECT_EQ(Prefs::LevelDishKey(DishType::Pizza), "LEVEL_DISH_Pizza");
}

TEST_F(PrefsTest, OnlyOneReadsTrue) {
  for (const int stored : {0, 2, -1, 100}) {
    // Written straight to the store, because the switch setters take a bool and cannot produce
    // numbers such as 2. The default for music is on, so reading false also shows that an odd
    // number does not fall back to the default.
    store.SetInt("IS_MUSIC_ON", stored);
    EXPECT_FALSE(Prefs::IsMusicOn()) << stored;
  }
  store.SetInt("IS_MUSIC_ON", 1);
  EXPECT_TRUE(Prefs::IsMusicOn());
}

// The value read back is listed apart from the one written, since rounding to text or a refusal on
// reading can make them differ.
struct GoldCase {
  double written;
  const char* text;
  double readBack;
};
void PrintTo(const GoldCase& c, std::ostream* os) {
  *os << ShortestText(c.written) << " -> " << ::testing::PrintToString(std::string(c.text));
}

class PrefsGold : public PrefsTest, public ::testing::WithParamInterface<GoldCase> {};

TEST_P(PrefsGold, StoredAsFifteenDigitTextAndReadBackRounded) {
  Prefs::SetGold(GetParam().written);
  // The "?" fallback matches none of the expected texts, so a missing key cannot pass.
  EXPECT_EQ(store.GetString("GOLD", "?"), GetParam().text);
  EXPECT_EQ(Prefs::Gold(), GetParam().readBack);
}

// 0.1 + 0.2 is slightly above 0.3, and the fifteen-digit text drops the excess for good. From 1e15
// on the text is in scientific form, and the reader has to accept that too.
INSTANTIATE_TEST_SUITE_P(Cases, PrefsGold,
                         ::testing::Values(GoldCase{6, "6", 6}, GoldCase{0.1 + 0.2, "0.3", 0.3},
                                           GoldCase{1234567.891234567, "1234567.89123457", 1234567.89123457},
                                           GoldCase{999999999999999.0, "999999999999999", 999999999999999.0},
                                           GoldCase{1e15, "1E+15", 1e15},
                                           GoldCase{1234567890123456789.0, "1.23456789012346E+18", 1.23456789012346e18},
                                           GoldCase{2.5e300, "2.5E+300", 2.5e300},
                                           // A negative amount is written as it is, and refused when read: the default.
                                           GoldCase{-3.5, "-3.5", 6}));

// Three situations must stay distinct. Text that does not parse, the empty text included, gives 0;
// a missing key gives the starting amount of 6; and a number that parses but lies out of range
// also gives 6, as the -3.5 case above shows.
TEST_F(PrefsTest, GoldThatIsNotANumberReadsZeroNotTheDefault) {
  store.SetString("GOLD", "lots");
  EXPECT_EQ(Prefs::Gold(), 0.0);
  store.SetString("GOLD", "");
  EXPECT_EQ(Prefs::Gold(), 0.0);
  store.DeleteKey("GOLD");
  EXPECT_EQ(Prefs::Gold(), 6.0);
}

TEST_F(PrefsTest, SavedNumbersIgnoreTheDisplayCulture) {
  NumberText::SetDisplayDecimalSeparator(',');
  Prefs::SetGold(1.5);
  Prefs::SetGem(2.25e20);
  // Put back before the checks, as the separator is shared by the whole process.
  NumberText::SetDisplayDecimalSeparator('.');
  EXPECT_EQ(store.GetString("GOLD", ""), "1.5");
  EXPECT_EQ(store.GetString("GEM", ""), "2.25E+20");
  EXPECT_EQ(Prefs::Gold(), 1.5);
}

TEST_F(PrefsTest, ADishKindOutsideTheEnumerationIsRefusedAndLogged) {
  engine::LogCapture log;
  // The thirteen kinds are numbered 0 to 12, so 13 is the first value outside. The cast is well
  // defined because the enum has int32_t as its underlying type.
  const auto bogus = static_cast<DishType>(13);
  Prefs::SetLevelDish(bogus, 4);
  // The refusal comes before the store is touched, so there is neither a save nor an entry under a
  // malformed key.
  EXPECT_EQ(store.SaveCount(), 0);
  EXPECT_TRUE(store.Entries().empty());
  EXPECT_EQ(Prefs::GetLeveDish(bogus), -1);
  EXPECT_TRUE(log.Contains("mivok - SetLevelDish"));
}

TEST(PrefsOnDisk, AValueSetThroughPrefsIsSavedWhenTheSetterReturns) {
  // Declared first and therefore destroyed last, after both stores that keep their database in it.
  store_test::TempDir dir;
  {
    engine::SqliteStore store(dir / "save.db");
    engine::KeyValueStore::SetCurrent(&store);
    Prefs::SetGold(1.5e18);
    Prefs::SetLevelDish(DishType::Burger, 7);
    // Two setters ran, so two saves are expected before Flush is called.
    EXPECT_EQ(store.SaveSequence(), 2u) << "each setter hands its save over";
    EXPECT_TRUE(store.Flush());
    EXPECT_FALSE(store.HasUnsavedChanges());
    // Must come before the closing brace, which destroys the store that the pointer refers to.
    engine::KeyValueStore::SetCurrent(nullptr);
  }
  engine::SqliteStore store(dir / "save.db");
  engine::KeyValueStore::SetCurrent(&store);
  EXPECT_EQ(Prefs::Gold(), 1.5e18);
  EXPECT_EQ(Prefs::GetLeveDish(DishType::Burger), 7);
  engine::KeyValueStore::SetCurrent(nullptr);
}

}  // namespace
