// The save code: every key the game saves survives a round trip exactly (kind and value), a code
// broken over lines still reads, and every damaged or unusable code is refused with a message that
// says what is wrong, giving nothing back.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <string>

#include "engine/core/Enum.h"
#include "engine/store/MemoryStore.h"
#include "game/data/CitySO.h"
#include "game/data/Prefs.h"
#include "game/data/RestaurantSO.h"
#include "game/data/SaveCode.h"
#include "game/data/SaveSummary.h"

namespace {

// Gives each test an empty store of its own and makes it the current one, which the Prefs setters
// write to and from which the tests take the entries to encode. SetCurrent gets a plain pointer to
// a member, so TearDown clears it before the fixture, and the store with it, is destroyed.
class SaveCodeTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::KeyValueStore::SetCurrent(&store); }
  void TearDown() override { engine::KeyValueStore::SetCurrent(nullptr); }

  // Every setter of Prefs with a value other than its default, every dish kind included.
  void SaveEveryKey() {
    Prefs::SetIsMusicOn(false);
    Prefs::SetIsSfxOn(false);
    Prefs::SetIsVibrationOn(false);
    Prefs::SetIsTutorialUpgrade(true);
    Prefs::SetIsTutorialVault(true);
    Prefs::SetIsRate(true);
    Prefs::SetGold(123456789012.5);
    Prefs::SetGem(1.5e20);
    Prefs::SetTimeOffline(1798027200.25);
    Prefs::SetTimeBoostAway(1798027100.5);
    Prefs::SetCurrentTimeBoost(187.3f);
    Prefs::SetStaffSpeed(1.7f);
    Prefs::SetChefSpeed(2.2f);
    // In float arithmetic this sum is one step above 1.3f (1.30000007 against 1.29999995), so a
    // code that rounded speeds to a few digits would fail the exact comparison.
    Prefs::SetCustomerSpeed(0.1f + 1.2f);
    Prefs::SetDayGetFreeGem(31);
    Prefs::SetCity(1);
    Prefs::SetRestaurant(2);
    Prefs::SetRestaurantName("Rooftop Bistro \"Ünïcode\" ✓");
    // Each dish gets a different level, -1 (locked) for the first and then 6, 13 and so on, so
    // levels swapped between dishes would be noticed.
    for (int d = 0; d < engine::EnumCount<DishType>(); ++d) Prefs::SetLevelDish(static_cast<DishType>(d), d * 7 - 1);
    Prefs::SetLevelVault("TipJar", 4);
    Prefs::SetUpgrade("More Chefs3", true);
    Prefs::SetUpgrade("Faster Walk0", false);
    Prefs::OpenRestaurant("SeasideGrill");
    Prefs::SetNumberNotation(1);
    Prefs::SetTextSize(1);
    Prefs::SetStatGoldEarned(9.75e13);
    Prefs::SetStatDishesServed(123456);
    Prefs::SetStatCustomers(65432);
    Prefs::SetStatRenovations(3);
    Prefs::SetStatTimePlayed(86400.5);
    Prefs::SetStatBestGoldPerMinute(4.5e6);
  }

  engine::MemoryStore store;
};

TEST_F(SaveCodeTest, EverySavedKeyRoundTripsWithItsKindAndValue) {
  SaveEveryKey();
  // 30 is the number of setter calls above outside the dish loop, each with a key of its own (the
  // two upgrades count as two). A new key saved in SaveEveryKey has to raise it.
  ASSERT_EQ(store.Entries().size(), 30u + static_cast<size_t>(engine::EnumCount<DishType>()));
  std::string skipped;
  const std::string code = SaveCode::Encode(store.Entries(), &skipped);
  EXPECT_EQ(skipped, "");
  EXPECT_EQ(code.substr(0, 4), "ST1:");
  std::string error;
  const auto decoded = SaveCode::Decode(code, nullptr, &error);
  ASSERT_TRUE(decoded) << error;
  // The values are variants, whose equality compares the kind held as well as the value, so an int
  // 1 that came back as a float 1 would fail.
  EXPECT_EQ(*decoded, store.Entries());

  // Read back through Prefs, as the game will on the other device.
  engine::MemoryStore other;
  for (const auto& [key, value] : *decoded) {
    if (auto* i = std::get_if<int32_t>(&value)) other.SetInt(key, *i);
    if (auto* f = std::get_if<float>(&value)) other.SetFloat(key, *f);
    if (auto* s = std::get_if<std::string>(&value)) other.SetString(key, *s);
  }
  // From here Prefs reads the decoded copy; without this switch the checks below would read the
  // first store and pass whatever was decoded.
  engine::KeyValueStore::SetCurrent(&other);
  EXPECT_DOUBLE_EQ(Prefs::Gold(), 123456789012.5);
  EXPECT_EQ(Prefs::CurrentTimeBoost(), 187.3f);
  EXPECT_EQ(Prefs::CustomerSpeed(), 0.1f + 1.2f);
  EXPECT_EQ(Prefs::RestaurantName(), "Rooftop Bistro \"Ünïcode\" ✓");
  EXPECT_EQ(Prefs::GetLeveDish(DishType::Hot_Dog), static_cast<int>(DishType::Hot_Dog) * 7 - 1);
  EXPECT_FALSE(Prefs::IsMusicOn());
  EXPECT_TRUE(Prefs::IsOpenRestaurant("SeasideGrill"));
  EXPECT_EQ(Prefs::NumberNotation(), 1);
  EXPECT_EQ(Prefs::TextSize(), 1);
  EXPECT_DOUBLE_EQ(Prefs::StatGoldEarned(), 9.75e13);
  EXPECT_EQ(Prefs::StatDishesServed(), 123456);
  EXPECT_EQ(Prefs::StatCustomers(), 65432);
  EXPECT_EQ(Prefs::StatRenovations(), 3);
  EXPECT_DOUBLE_EQ(Prefs::StatTimePlayed(), 86400.5);
  EXPECT_DOUBLE_EQ(Prefs::StatBestGoldPerMinute(), 4.5e6);
}

// A key added to Prefs without a rule here would make every code and backup holding it unusable.
TEST_F(SaveCodeTest, EveryKeyPrefsNamesHasARule) {
  // The keys are taken from the header's source text, so a new constant written in the same form
  // is covered without touching this test. If the file cannot be opened the text is empty, no key
  // matches, and the count at the end fails the test.
  std::ifstream in(std::string(SNACK_SOURCE_DIR) + "/game/data/Prefs.h");
  const std::string header((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Group 2 is the key text. The re delimiter is needed because the pattern itself contains )",
  // which would end a plain raw string.
  const std::regex constant(R"re(static constexpr std::string_view (\w+) = "(\w+)";)re");
  int keys = 0;
  for (auto it = std::sregex_iterator(header.begin(), header.end(), constant); it != std::sregex_iterator(); ++it) {
    std::string key = (*it)[2];
    // These four constants are only the first part of the saved keys, so a suffix is added; for
    // dishes it has to name a real one, since an unknown dish is refused as not a saved value.
    if (key == "LEVEL_DISH")
      key += "_Soda";
    else if (key == "LEVEL_VAULT" || key == "IS_UPGRADE" || key == "OPEN_RESTAURANT")
      key += "_Any0";
    ++keys;
    // An integer is the wrong kind for some keys (GOLD is saved as text) and brings another fault;
    // only the fault for an unknown key counts here.
    const std::string fault = SaveCode::CheckEntry(key, int32_t{0});
    EXPECT_EQ(fault.find("not a saved value"), std::string::npos) << fault;
  }
  EXPECT_GE(keys, 22);
}

TEST_F(SaveCodeTest, CodeBrokenOverLinesAndIndentedStillReads) {
  Prefs::SetGold(42);
  std::string code = SaveCode::Encode(store.Entries());
  // Each insertion adds 5 characters and the position moves on by 21, so after the first 20
  // characters a break comes after every 16 of the code, wherever that falls.
  for (size_t at = 20; at < code.size(); at += 21) code.insert(at, "\r\n   ");
  const auto decoded = SaveCode::Decode("  " + code + "\n", nullptr, nullptr);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(*decoded, store.Entries());
}

TEST_F(SaveCodeTest, EncodingLeavesOutValuesTheGameCannotUse) {
  store.SetString("GOLD", "nan");
  store.SetFloat("SPEED_CHEF", 1.5f);
  store.SetInt("NOT_OURS", 3);
  std::string skipped;
  const auto decoded = SaveCode::Decode(SaveCode::Encode(store.Entries(), &skipped), nullptr, nullptr);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->size(), 1u);
  EXPECT_TRUE(decoded->count("SPEED_CHEF"));
  EXPECT_NE(skipped.find("\"GOLD\""), std::string::npos) << skipped;
  EXPECT_NE(skipped.find("NOT_OURS"), std::string::npos) << skipped;
}

TEST_F(SaveCodeTest, DamagedOrUnusableCodesAreRefusedWithWhatIsWrong) {
  Prefs::SetGold(1000);
  Prefs::SetGem(5);
  const std::string good = SaveCode::Encode(store.Entries());
  const std::string checkDigits = good.substr(good.rfind(':') + 1);
  std::string flipped = good;
  flipped[flipped.size() - 1] = flipped.back() == '0' ? '1' : '0';
  std::string bodyChanged = good;
  // Index 6 is the third character of the body, after the four of ST1:. A and B are both base64
  // characters, so the text still decodes and the check digits have to catch the change.
  bodyChanged[6] = bodyChanged[6] == 'A' ? 'B' : 'A';

  // A one-city content: "A" is restaurant 0 of city 0, nothing else exists.
  RestaurantSO restaurant;
  City city;
  city.SetRestaurants({&restaurant});
  CitySO cities;
  cities.SetCities({city});

  struct Case {
    const char* name;
    std::string code;
    const char* message;  // a part of the message
  };
  // SaveCode::Wrap puts matching check digits round a given body, so those cases get past the
  // damage checks and reach the reading of the JSON and its values. In the last one the missing
  // CITY counts as 0 and the message counts from 1, so index 3 becomes restaurant 4 of city 1.
  const Case cases[] = {
      {"empty", "   \n", "no save code"},
      {"another game's text", "hello world", "not a save code"},
      {"later format", "ST2:" + good.substr(4), "format 2; this version of the game reads format 1 (update"},
      {"format not a number", "STx:" + good.substr(4), "not a save code"},
      {"check digits missing", good.substr(0, good.rfind(':')), "cut short"},
      {"truncated body", good.substr(0, 12) + ":" + checkDigits, "damaged"},
      {"cut in the middle of the check digits", good.substr(0, good.size() - 3), "check digits do not match"},
      {"check digits wrong", flipped, "check digits do not match"},
      {"a body character changed", bodyChanged, "check digits do not match"},
      {"not base64", "ST1:ab*d:" + checkDigits, "characters or a length"},
      {"body not JSON", SaveCode::Wrap("{\"i\": {"), "cannot be read"},
      {"body nested deep", SaveCode::Wrap(std::string(5000, '[') + std::string(5000, ']')), "cannot be read"},
      {"NaN gold", SaveCode::Wrap(R"({"s": {"GOLD": "NaN"}})"), "\"GOLD\" is NaN"},
      {"infinite gold", SaveCode::Wrap(R"({"s": {"GOLD": "Infinity"}})"), "\"GOLD\" is ∞"},
      {"gold not a number", SaveCode::Wrap(R"({"s": {"GOLD": "lots"}})"), "\"GOLD\" must be a number"},
      {"negative gems", SaveCode::Wrap(R"({"s": {"GEM": "-5"}})"), "\"GEM\" is -5, outside 0"},
      {"gold saved as an integer", SaveCode::Wrap(R"({"i": {"GOLD": 5}})"), "\"GOLD\" must be text"},
      {"speed missing its number", SaveCode::Wrap(R"({"f": {"SPEED_STAFF": null}})"), "\"SPEED_STAFF\" is null"},
      {"speed zero", SaveCode::Wrap(R"({"f": {"SPEED_STAFF": 0}})"), "\"SPEED_STAFF\" is 0, outside"},
      {"speed past any upgrades", SaveCode::Wrap(R"({"f": {"SPEED_CHEF": 1001}})"), "\"SPEED_CHEF\" is 1001"},
      {"integer past 32 bits", SaveCode::Wrap(R"({"i": {"CITY": 18446744073709551615}})"), "\"CITY\" is"},
      {"bool of 2", SaveCode::Wrap(R"({"i": {"IS_RATE": 2}})"), "\"IS_RATE\" is 2, outside 0 to 1"},
      {"day 32", SaveCode::Wrap(R"({"i": {"DAY_GET_FREE_GEM": 32}})"), "\"DAY_GET_FREE_GEM\" is 32"},
      {"dish below locked", SaveCode::Wrap(R"({"i": {"LEVEL_DISH_Soda": -2}})"), "\"LEVEL_DISH_Soda\" is -2"},
      {"no such dish", SaveCode::Wrap(R"({"i": {"LEVEL_DISH_Pancake": 1}})"), "not a saved value of this game"},
      {"unknown key", SaveCode::Wrap(R"({"i": {"DROP TABLE": 1}})"), "\"DROP TABLE\" is not a saved value"},
      {"a key in another kind's part", SaveCode::Wrap(R"({"i": {"CITY": 0}, "f": {"CITY": 0}})"),
       "\"CITY\" must be a whole number"},
      {"no such restaurant", SaveCode::Wrap(R"({"i": {"RESTAURANT": 3}})"), "restaurant 4 of city 1, which this"},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto decoded = SaveCode::Decode(c.code, &cities, &error);
    EXPECT_FALSE(decoded) << c.name;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
  }
  // The unchanged code is accepted with the same content, so the refusals of its altered copies
  // come from the alteration. It holds no CITY or RESTAURANT, and the error pointer may be null.
  EXPECT_TRUE(SaveCode::Decode(good, &cities, nullptr));
}

TEST(SaveSummaryTest, ReadsRestaurantGoldAndGemsWithTheGamesDefaults) {
  EXPECT_EQ(SaveSummary::Of({}).Describe(), "A new game, 6 gold, 0 gems");
  const engine::StoreMap entries = {
      {"RESTAURANT_NAME", std::string("Diner")}, {"GOLD", std::string("1250000")}, {"GEM", std::string("1")}};
  EXPECT_EQ(SaveSummary::Of(entries).Describe(), "Diner, 1.25M gold, 1 gem");
}

}  // namespace
