// The screenshots tool's saved games, through the built program (its --prepare-only runs need no
// window): the save a state is shown on holds what the state promises, and the tool never writes over
// a folder that already holds a save. Skipped when the tool has not been built next to the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/store/SqliteStore.h"

#include "tests/tools/BuiltToolTest.h"

namespace fs = std::filesystem;

namespace {

class ScreenshotsToolTest : public BuiltToolTest {
 protected:
  ScreenshotsToolTest() : BuiltToolTest("screenshots") {}
  fs::path Save() const { return folder / "save.db"; }
};

TEST_F(ScreenshotsToolTest, PreparedSavesHoldWhatTheirStatesShow) {
  struct Case {
    const char* state;
    int city, restaurant;
    const char* key;  // one key the state relies on
    bool text;        // gold and gems are stored as text
    std::string value;
  };
  const Case cases[] = {
      // The vault entry shows from the second restaurant on, with gems to spend and items unlocked.
      {"vault", 0, 1, "LEVEL_VAULT_TipJar", false, "3"},
      {"vault", 0, 1, "GEM", true, "180"},
      {"vault", 0, 1, "OPEN_RESTAURANT_Diner", false, "1"},
      // The first restaurant a while in: its first dish levelled, the fourth still locked.
      {"restaurant", 0, 0, "LEVEL_DISH_Orange_Juice", false, "7"},
      {"restaurant", 0, 0, "LEVEL_DISH_Fries", false, "-1"},
      // The finished first restaurant: every upgrade bought, the last one too.
      {"renovation", 0, 0, "IS_UPGRADE_Famous menu11", false, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " " + c.key);
    fs::remove_all(folder);
    fs::create_directories(folder);
    const ToolOutcome run = Tool(std::string("--prepare-only --state ") + c.state + " --data-dir " + folder.string());
    ASSERT_EQ(run.code, 0) << run.output;
    engine::SqliteStore store(Save());
    EXPECT_EQ(store.GetInt("CITY", -1), c.city);
    EXPECT_EQ(store.GetInt("RESTAURANT", -1), c.restaurant);
    EXPECT_EQ(store.GetInt("TUTORIAL_UPGRADE", 0), 1);  // no tutorial overlay over the screens
    EXPECT_EQ(store.GetInt("TUTORIAL_VAULT", 0), 1);
    EXPECT_EQ(c.text ? store.GetString(c.key, "absent") : std::to_string(store.GetInt(c.key, -99)), c.value);
  }
}

TEST_F(ScreenshotsToolTest, TheRenovationSaveCanRenovate) {
  ASSERT_EQ(Tool("--prepare-only --state renovation --data-dir " + folder.string()).code, 0);
  engine::SqliteStore store(Save());
  // Gold is past the Diner's renovation price (a quarter more), whatever the balance makes that price.
  std::ifstream diner(std::string(SNACK_SOURCE_DIR) + "/content/data/restaurants/Diner.json");
  const nlohmann::json data = nlohmann::json::parse(diner, nullptr, false);
  ASSERT_TRUE(data.is_object() && data["renovatePrice"].is_number());
  EXPECT_DOUBLE_EQ(std::stod(store.GetString("GOLD", "0")), data["renovatePrice"].get<double>() * 1.25);
  EXPECT_EQ(store.GetInt("OPEN_RESTAURANT_SnackBar", 0), 1);
}

// The vault's component in the game scene, wherever the scene nests it.
const nlohmann::json* FindVaultCtrl(const nlohmann::json& node) {
  if (node.is_object()) {
    if (node.contains("components") && node["components"].is_array())
      for (const nlohmann::json& c : node["components"])
        if (c.is_object() && c.value("class", "") == "VaultCtrl") return &c;
    for (const char* key : {"objects", "children"})
      if (node.contains(key) && node[key].is_array())
        for (const nlohmann::json& child : node[key])
          if (const nlohmann::json* found = FindVaultCtrl(child)) return found;
  }
  return nullptr;
}

// The game unlocks vault items one at a time in the vault's own order, so a real player's unlocked
// items are always the first few of that list; a save that skips one shows a lock among unlocked tiles.
TEST_F(ScreenshotsToolTest, TheVaultSaveUnlocksItemsInTheVaultsOrder) {
  ASSERT_EQ(Tool("--prepare-only --state vault --data-dir " + folder.string()).code, 0);
  std::ifstream in(std::string(SNACK_SOURCE_DIR) + "/content/scenes/Game.json");
  const nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
  const nlohmann::json* vault = FindVaultCtrl(scene);
  ASSERT_TRUE(vault && (*vault)["vaults"].is_array()) << "no VaultCtrl with a vaults list in scenes/Game.json";
  engine::SqliteStore store(Save());
  bool lockedSeen = false;
  int unlocked = 0;
  for (const nlohmann::json& name : (*vault)["vaults"]) {
    ASSERT_TRUE(name.is_string());
    const int level = store.GetInt("LEVEL_VAULT_" + name.get<std::string>(), 0);
    SCOPED_TRACE(name.get<std::string>());
    if (level > 0) {
      EXPECT_FALSE(lockedSeen) << "unlocked after a locked item";
      ++unlocked;
    } else {
      lockedSeen = true;
    }
  }
  // Some unlocked, some still to unlock: the screen shows both kinds of tile and the unlock offer.
  EXPECT_GT(unlocked, 1);
  EXPECT_TRUE(lockedSeen);
}

TEST_F(ScreenshotsToolTest, NeverWritesOverAnExistingSave) {
  { std::ofstream(Save()) << "a player's progress"; }
  const ToolOutcome run = Tool("--prepare-only --state vault --data-dir " + folder.string());
  EXPECT_EQ(run.code, 2);
  EXPECT_NE(run.output.find("already holds a saved game"), std::string::npos) << run.output;
  std::ifstream in(Save());
  std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(kept, "a player's progress");
}

TEST_F(ScreenshotsToolTest, BadOptionsAreNamed) {
  struct Case {
    std::string args;
    const char* message;
  };
  const Case cases[] = {
      {"--state sunset --out x.png", "--state: \"sunset\" is not a state"},
      {"--state vault", "--state: expected --out FILE.png"},
      {"--state vault --out shot.jpg", "expected a .png file"},
      {"--tour --use-save --data-dir " + folder.string(), "--use-save expects a saved game there"},
      {"--tour --prepare-only", "--prepare-only: expected --data-dir"},
      {"--tour --city 9 --restaurant 0 --prepare-only --data-dir " + folder.string(), "city 9, restaurant 0"},
      {"", "expected either --state NAME or --tour"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const ToolOutcome run = Tool(c.args);
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
  }
  EXPECT_FALSE(fs::exists(Save()));
}

}  // namespace
