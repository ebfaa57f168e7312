// The game's --export-save and --import-save, run as the program a player runs: a save exported from
// one data folder and imported into another arrives whole, the replaced save is kept as a backup, and
// a file that is not a usable code is refused by name with the save left exactly as it was.
#include <string>

#include "engine/store/SqliteStore.h"
#include "game/data/SaveCode.h"
#include "tests/engine/store/TempDir.h"
#include "tests/tools/BuiltToolTest.h"

namespace {

// Runs the built game as a separate process against data folders seeded on disk, then reads the
// save databases back to see what the command really did. Seed() writes a save, Tool() from the
// base fixture runs the program and returns its exit code and output, and Entries() opens the save
// anew. Everything lies in the test's own folder, which the base fixture removes afterwards.
class SaveFileCommandTest : public BuiltToolTest {
 protected:
  SaveFileCommandTest() : BuiltToolTest("snacktown") {}

  std::filesystem::path Folder(const char* name) const { return folder / name; }
  // Only int32_t and std::string values are written; an entry of another type would be left out.
  // The store goes out of scope on return, before the program is started on the same file.
  void Seed(const char* dataDir, const engine::StoreMap& entries) {
    std::filesystem::create_directories(Folder(dataDir));
    engine::SqliteStore store(Folder(dataDir) / "save.db");
    for (const auto& [key, value] : entries) {
      if (auto* i = std::get_if<int32_t>(&value)) store.SetInt(key, *i);
      if (auto* s = std::get_if<std::string>(&value)) store.SetString(key, *s);
    }
    store.Save();
  }
  engine::StoreMap Entries(const char* dataDir) {
    engine::SqliteStore store(Folder(dataDir) / "save.db");
    return store.Entries();
  }
};

TEST_F(SaveFileCommandTest, ExportedSaveImportsWholeIntoAnotherFolderKeepingTheOldOneAsBackup) {
  // Numbers and strings are mixed on purpose, so the final comparison also shows that each value
  // kept its type.
  const engine::StoreMap phone = {{"CITY", 0},
                                  {"RESTAURANT", 2},
                                  {"RESTAURANT_NAME", std::string("Cafe")},
                                  {"GOLD", std::string("98765.5")},
                                  {"GEM", std::string("17")},
                                  {"LEVEL_DISH_Coffee", 4}};
  Seed("phone", phone);
  // Both keys also occur in the phone save with other values, so they must be overwritten, and the
  // gold of 12 later identifies the backup.
  Seed("laptop", {{"GOLD", std::string("12")}, {"RESTAURANT_NAME", std::string("Snack Bar")}});
  const std::string code = (folder / "save.txt").string();

  const ToolOutcome out = Tool("--data-dir " + Folder("phone").string() + " --export-save " + code);
  ASSERT_EQ(out.code, 0) << out.output;
  // The message rounds the gold for reading, 98765.5 to 98.8K, while the entries compared below
  // keep the full value.
  EXPECT_NE(out.output.find("Exported the save (Cafe, 98.8K gold, 17 gems) to " + code), std::string::npos)
      << out.output;
  EXPECT_EQ(Entries("phone"), phone) << "exporting changes nothing";

  const ToolOutcome in = Tool("--data-dir " + Folder("laptop").string() + " --import-save " + code);
  ASSERT_EQ(in.code, 0) << in.output;
  EXPECT_NE(in.output.find("Cafe, 98.8K gold, 17 gems"), std::string::npos) << in.output;
  EXPECT_EQ(Entries("laptop"), phone);
  // Counted because the checks inside the loop would pass unnoticed on an empty backups folder.
  size_t backups = 0;
  for (const auto& e : std::filesystem::directory_iterator(Folder("laptop") / "backups")) {
    ++backups;
    engine::SqliteStore copy(e.path());
    EXPECT_EQ(std::get<std::string>(copy.Entries().at("GOLD")), "12") << "the replaced save";
  }
  EXPECT_EQ(backups, 1u);
}

TEST_F(SaveFileCommandTest, UnusableFilesAreRefusedByNameAndTheSaveIsUntouched) {
  const engine::StoreMap mine = {{"GOLD", std::string("12")}, {"RESTAURANT_NAME", std::string("Snack Bar")}};
  Seed("laptop", mine);
  struct Case {
    const char* name;
    std::string contents;  // empty: no file at all
    const char* message;
  };
  // The last two cases are wrapped as proper codes, so they are refused for their contents. City
  // and restaurant count from 0 in the save but from 1 in the message: CITY 9 reads as city 10,
  // and the absent restaurant as 1.
  const Case cases[] = {
      {"missing.txt", "", "cannot read"},
      {"words.txt", "my save, please", "This is not a save code of this game. Nothing was changed."},
      {"cut.txt", "ST1:eyJzIjp7IkdPTEQiOiI1In19", "cut short"},
      {"nan.txt", SaveCode::Wrap(R"({"s": {"GOLD": "NaN"}})"), "\"GOLD\" is NaN"},
      {"other-city.txt", SaveCode::Wrap(R"({"i": {"CITY": 9}})"), "restaurant 1 of city 10"},
  };
  for (const Case& c : cases) {
    const std::filesystem::path file = folder / c.name;
    if (!c.contents.empty()) store_test::WriteFile(file, c.contents);
    const ToolOutcome in = Tool("--data-dir " + Folder("laptop").string() + " --import-save " + file.string());
    // All five cases share exit code 5, so only the message tells the reasons apart.
    EXPECT_EQ(in.code, 5) << c.name << ": " << in.output;
    EXPECT_NE(in.output.find(file.string() + ": "), std::string::npos) << c.name << ": " << in.output;
    EXPECT_NE(in.output.find(c.message), std::string::npos) << c.name << ": " << in.output;
    EXPECT_EQ(Entries("laptop"), mine) << c.name;
  }
  // The quotes make the shell pass an empty argument; without them the option would have no
  // argument at all. There is no file to name here, so the message must name the option.
  const ToolOutcome empty = Tool("--data-dir " + Folder("laptop").string() + " --import-save ''");
  EXPECT_NE(empty.code, 0);
  EXPECT_NE(empty.output.find("--import-save"), std::string::npos) << empty.output;
}

}  // namespace
