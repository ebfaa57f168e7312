// The content rules on small fixtures: tests/content/rules/valid is a sound two-restaurant game; every
// other folder there replaces one or two of its files with a broken one, and the load must stop with
// one message that names the asset, the field and what was expected.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "game/app/ContentRules.h"
#include "tests/game/GameTestWorld.h"

namespace {

namespace fs = std::filesystem;

// This path is relative, so the tests have to be started from the directory that holds "tests/";
// from anywhere else the fixture folders are not found.
const fs::path kRules = "tests/content/rules";

// (kind, asset name) -> JSON text of every file of a fixture folder.
using Files = std::map<std::pair<std::string, std::string>, std::string>;

// Adds to `out` without clearing it, and a file with the same kind and name replaces the earlier
// text. Calling it for a second folder therefore lays that folder over the first. Only .json files
// directly inside "data" and "templates" are read.
void ReadFolder(const fs::path& folder, Files& out) {
  for (const char* sub : {"data", "templates"}) {
    // With an error code is_directory returns false for a missing folder instead of throwing, so a
    // broken fixture may hold just one of the two subfolders.
    std::error_code ec;
    if (!fs::is_directory(folder / sub, ec)) continue;
    for (const auto& entry : fs::directory_iterator(folder / sub)) {
      if (entry.path().extension() != ".json") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      // The folder is called "templates" but the loader's kind is the singular "template".
      const std::string kind = std::string(sub) == "data" ? "data" : "template";
      // The stem becomes the asset name: data/RuleDiner.json is stored under {"data",
      // "RuleDiner"}. Assigning through [] is what lets a broken file replace the valid one;
      // insert() would keep the old text.
      out[{kind, entry.path().stem().string()}] = text.str();
    }
  }
}

// Loads the valid game with the files of `broken` in place of those of the same name, then checks it
// as the host does before playing; `error` is the first message.
bool LoadWith(GameTestWorld& w, const std::string& broken, engine::ContentError& error) {
  // The map is sorted by kind and then name, so all data loads before the templates, and the load
  // order does not depend on how the file system lists a folder. That keeps the first error the
  // same from run to run.
  Files files;
  ReadFolder(kRules / "valid", files);
  // The broken folder has to be read second, since the later text wins.
  if (!broken.empty()) ReadFolder(kRules / broken, files);
  bool ok = true;
  // The && stops calling Load after the first failure, and Finish below is skipped too, so nothing
  // is loaded on top of a failed file.
  for (const auto& [key, text] : files) ok = ok && w.Load(key.first, key.second, text);
  ok = ok && w.Finish();
  // Taken before CheckPlayable, which gets the same `error` to fill. When loading fails,
  // CheckPlayable does not run and the loader's own error is what the caller sees.
  error = w.loader.Error();
  return ok && ContentRules::CheckPlayable(w.assets, error);
}

// The baseline for the broken cases: they differ from this game only in the replaced files, so a
// failure there points at those files only while this one loads.
TEST(ContentRulesTest, TheValidFixtureLoads) {
  GameTestWorld w;
  engine::ContentError error;
  EXPECT_TRUE(LoadWith(w, "", error)) << error.ToString();
}

// One row per fixture folder. `place` must match exactly, while `asset` and `message` need only
// occur in the error. Indexes in a place count from 0, so "/dishes/2/dishType" is the third dish.
struct BrokenCase {
  const char* folder;
  const char* asset;    // named in the message's file part
  const char* place;    // the JSON place
  const char* message;  // a part of what was expected
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BrokenCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.folder; }

class ContentRulesBrokenTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(ContentRulesBrokenTest, StopsTheLoadWithOneMessageNamingTheAssetTheFieldAndWhatWasExpected) {
  const BrokenCase& c = GetParam();
  // ReadFolder skips a missing folder silently, so a misspelt name would load the plain valid
  // game. This check reports the name instead.
  ASSERT_TRUE(fs::is_directory(kRules / c.folder)) << c.folder;
  GameTestWorld w;
  engine::ContentError error;
  // An ASSERT, because the checks below read `error`, which describes a refusal only if the load
  // was refused.
  ASSERT_FALSE(LoadWith(w, c.folder, error)) << "the broken content loaded";
  EXPECT_NE(error.file.find(c.asset), std::string::npos) << error.ToString();
  EXPECT_EQ(error.place, c.place) << error.ToString();
  EXPECT_NE(error.message.find(c.message), std::string::npos) << error.ToString();
}

// The lambda at the end names each test after its folder, so a folder name may appear only once
// here and may hold only letters, digits and underscores. A new rule needs a fixture folder and a
// row with the same name.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, ContentRulesBrokenTest,
    ::testing::Values(
        BrokenCase{"dish_twice", "RuleDiner", "/dishes/2/dishType", "lists Soda twice (dishes 0 and 2)"},
        BrokenCase{"instant_dish", "RuleDiner", "/dishes/1/cookingTime",
                   "dish 1 (Burger) cooks in 0 s; expected more than 0 seconds"},
        BrokenCase{"max_level_zero", "RuleDiner", "/dishMaxLevel", "dishMaxLevel 0; expected at least 1"},
        BrokenCase{"stars_empty", "RuleStars", "/levelStar", "no threshold; expected at least one"},
        BrokenCase{"stars_repeated", "RuleStars", "/levelStar/1",
                   "threshold 10 follows 10; expected strictly ascending"},
        BrokenCase{"stars_from_one", "RuleStars", "/levelStar/0",
                   "starts at 1; expected the first threshold at 2 or more"},
        BrokenCase{"stars_below_max_level", "RuleBistro", "/dishMaxLevel",
                   "dishMaxLevel 25 but the star table \"RuleStars\" ends at 22"},
        BrokenCase{"no_template", "RuleDiner", "/template", "has no template"},
        BrokenCase{"template_without_controller", "RuleDiner", "/template",
                   "the root of template \"RuleDinerTpl\" has no RestaurantCtrl; expected one naming \"RuleDiner\""},
        BrokenCase{"template_of_another", "RuleDiner", "/template", "names \"RuleBistro\"; expected \"RuleDiner\""},
        BrokenCase{"seats_short_of_customers", "RuleDiner", "/template", "has 2 seats; expected at least 4"},
        BrokenCase{"inactive_seat", "RuleDiner", "/template", "has 1 seats; expected at least 2"},
        BrokenCase{"staff_places_one_kind", "RuleDiner", "/template",
                   "2 rest places under \"FreeCheffPosition\"; expected at least 3"},
        BrokenCase{"chef_places", "RuleBistro", "/template",
                   "2 rest places under \"FreeCheffPosition\"; expected at least 3"},
        BrokenCase{"order_places", "RuleBistro", "/template",
                   "2 rest places under \"FreeOrderPosition\"; expected at least 3"},
        BrokenCase{"no_counter", "RuleBistro", "/template", "has no food counter"},
        BrokenCase{"no_door", "RuleDiner", "/template", "has no door"},
        BrokenCase{"one_ended_path", "RuleDiner", "/template",
                   "passer-by path \"Alley\" of template \"RuleDinerTpl\" has 1 end point(s); expected at least 2"},
        BrokenCase{"no_city", "RuleCities", "/cities", "has no city; expected at least one"},
        BrokenCase{"empty_city", "RuleCities", "/cities/1/restaurants", "city \"Ghost Town\" has no restaurant"},
        BrokenCase{"speechless", "RuleLines", "/conversations/1/conversations", "entry 1 (STAFF) has no line"},
        BrokenCase{"tutorial_tip_jar_costs_gems", "RuleTipJar", "/vaults/2/priceUpgrade",
                   "the first upgrade costs 5 gems; expected 0"},
        BrokenCase{"tutorial_tip_jar_one_level", "RuleTipJar", "/vaults", "has 2 level entries; expected at least 3"},
        BrokenCase{"no_dish", "RuleDiner", "/dishes", "has no dish; expected at least one"},
        BrokenCase{"negative_dish_price", "RuleDiner", "/dishes/1/upgradePrice",
                   "dish 1 (Burger): upgradePrice is -5; expected 0 or more"},
        BrokenCase{"negative_renovate_price", "RuleBistro", "/renovatePrice",
                   "renovatePrice is -100; expected 0 or more"},
        BrokenCase{"float_past_range", "RuleDiner", "/dishes/0/cookingTime",
                   "expected a number within the range of a 32-bit float (3.4e38), got the number 1e+39"},
        BrokenCase{"negative_upgrade_price", "RuleDinerUpgrades", "/upgrades/1/price",
                   "upgrade 1 of \"RuleDinerUpgrades\": price is -20; expected 0 or more"},
        BrokenCase{"negative_hires", "RuleBistroUpgrades", "/upgrades/0/value",
                   "(CUSTOMER) adds -2; expected 0 or more"},
        BrokenCase{"profit_factor_zero", "RuleBistroUpgrades", "/upgrades/3/value",
                   "(MULTI_ALL_PROFIT) multiplies the profit by 0; expected a factor of 1 or more"},
        BrokenCase{"negative_vault_value", "RuleTipJar", "/vaults/3/value",
                   "level entry 3: value is -35; expected 0 or more"},
        BrokenCase{"negative_vault_price", "RuleTipJar", "/vaults/3/priceUpgrade",
                   "level entry 3: priceUpgrade is -10; expected 0 or more"},
        BrokenCase{"tutorial_without_controller", "RuleTutorials", "/components/0/tutorialUpgrade",
                   "overlay \"RuleUpgradeTutorial\" of \"RuleTutorials\" has no TutorialCtrl on its root"},
        BrokenCase{"tutorial_without_steps", "RuleTutorials", "/components/0/tutorialVault",
                   "has no step; expected at least one step object"},
        BrokenCase{"tutorial_vault_misnamed", "RuleTutorials", "/components/0/tutorialVault",
                   "is named \"Vault\"; expected \"VaultTutorial\""},
        BrokenCase{"tutorial_vault_without_tip_jar", "RuleTutorials", "/components/0/tipJar", "has no tip jar"},
        BrokenCase{
            "first_dish_unaffordable", "RuleDiner", "/dishes",
            "its cheapest dish unlocks for 7 gold; expected at most the 6 gold a player arrives with (a fresh game)"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.folder); });

// The scene the game starts must hold what a first purchase goes through; here the dish unlock panel is
// missing (the content fuzzer's mutant: the scene canvas's copy of "UIUnlock" lost its "template").
TEST(ContentRulesTest, TheGameSceneWithoutTheDishUnlockPanelIsRefused) {
  // A list of scene objects without the enclosing brackets, so that `panel`, which starts with its
  // own comma, can be appended before the list is closed.
  const std::string objects = R"({"name": "GameManager", "components": [{"class": "GameManager"}]},
      {"name": "Canvas", "components": [{"class": "PopupManager"}], "children": [
        {"name": "Loading", "components": [{"class": "UILoading"}]},
        {"name": "UIInfoDish", "components": [{"class": "UIDishInfo"}]}]},
      {"name": "Main Camera", "components": [{"class": "TouchCameraCtrl"}]})";
  // The pass with the panel is the control: the two scenes differ in that one object, so the
  // refusal can only come from its absence.
  for (const bool withPanel : {true, false}) {
    GameTestWorld w;
    const std::string panel = withPanel ? R"(, {"name": "UIUnlock", "components": [{"class": "UIUnlock"}]})" : "";
    ASSERT_TRUE(w.Load("scene", "Game", R"({"objects": [)" + objects + panel + "]}")) << w.Error();
    // Loading and finishing must succeed in both passes; the missing panel is noticed only by
    // CheckPlayable.
    ASSERT_TRUE(w.Finish()) << w.Error();
    engine::ContentError error;
    EXPECT_EQ(ContentRules::CheckPlayable(w.assets, error), withPanel) << error.ToString();
    if (!withPanel) {
      EXPECT_NE(error.ToString().find("the game scene \"Game\" has no UIUnlock"), std::string::npos)
          << error.ToString();
    }
  }
}

// Sprites come from SVG files: the valid game in a folder with one sprite whose size is missing or is
// not a number, loaded the way the game loads its content.
TEST(ContentRulesTest, SpritesWithoutASizeThatIsANumberAreRefused) {
  struct Case {
    const char* svg;
    const char* message;
  };
  // The rows fail in different ways: "nan", "inf" and 1e999 (too large for a double) are not
  // finite sizes, 100000 is finite but above the 16384 px limit, and the viewBox "0 0 40" has
  // three numbers instead of four. The last row has a good size and fails on its pivot alone.
  const Case cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="nan" height="40"></svg>)", "expected a width and a height"},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="1e999" height="40"></svg>)", "expected a width and a height"},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="inf"></svg>)", "expected a width and a height"},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="100000" height="40"></svg>)", "at most 16384 px"},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="40"></svg>)", "needs width and height"},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="wide" height="40"></svg>)", "plain pixel sizes"},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40"></svg>)", "four numbers"},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" data-pivot="nan 0"></svg>)", "data-pivot"},
  };
  // The process id keeps test processes running at the same time out of each other's folder.
  const fs::path folder = fs::temp_directory_path() / ("snack-sprite-rules-" + std::to_string(::getpid()));
  // Removes what an earlier run with the same id may have left, since fs::copy without an
  // overwrite option throws on a file that already exists. A missing folder is not an error here.
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const char* sub : {"data", "templates"})
    fs::copy(kRules / "valid" / sub, folder / sub, fs::copy_options::recursive);
  fs::create_directories(folder / "sprites");
  {
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before LoadFolder reads it.
    std::ofstream(folder / "sprites" / "Plate.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30"></svg>)";
    GameTestWorld w;
    // The control again: with a 40 × 30 sprite the same folder loads, so the refusals below come
    // from the SVG text.
    EXPECT_TRUE(w.LoadFolder(folder.string())) << w.Error();
  }
  for (const Case& c : cases) {
    // Opening the file truncates it, so each case replaces the previous sprite and the folder
    // holds one sprite at a time.
    std::ofstream(folder / "sprites" / "Plate.svg") << c.svg;
    // A new world for each case, so an error or asset from the previous one cannot carry over.
    GameTestWorld w;
    // Finish is not called: a bad sprite has to be refused by LoadFolder itself. EXPECT rather
    // than ASSERT lets the remaining cases run and the folder be removed after a failure.
    EXPECT_FALSE(w.LoadFolder(folder.string())) << c.svg;
    EXPECT_NE(w.loader.Error().file.find("Plate.svg"), std::string::npos) << w.Error();
    EXPECT_NE(w.loader.Error().message.find(c.message), std::string::npos) << c.svg << ": " << w.Error();
  }
  fs::remove_all(folder);
}

}  // namespace
