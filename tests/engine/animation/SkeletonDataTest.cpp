// Character assemblies as content: the shipped file, and clear errors for broken ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/animation/SkeletonData.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/LoadContext.h"

namespace fs = std::filesystem;
using engine::SkeletonData;
using engine::SkeletonView;

namespace {

// Art and assembly are copied under the same sprites/characters path, so the loader sees that part
// of the content tree with nothing else beside it.
TEST(SkeletonDataTest, ShippedAssemblyLoadsWithEverySkinComplete) {
  // The character art on its own, loaded the way the game loads content.
  const fs::path dir = fs::temp_directory_path() / "snack_skeleton_content";
  // An aborted run can leave this folder behind, and fs::copy without an overwrite option fails on
  // files that already exist.
  fs::remove_all(dir);
  // fs::copy creates the target directory itself but not its parents, so sprites must exist first.
  fs::create_directories(dir / "sprites");
  fs::copy(fs::path(SNACK_SOURCE_DIR) / "content/sprites/characters", dir / "sprites/characters",
           fs::copy_options::recursive);
  engine::AssetDatabase db;
  engine::ContentLoader loader(db);
  ASSERT_TRUE(loader.LoadAll(dir)) << loader.Error().ToString();
  auto* data = db.Find<SkeletonData>("assembly");
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->Resolved());
  EXPECT_EQ(data->Skins().front(), "boss");
  EXPECT_GE(data->Skins().size(), 11u);
  const int chef = data->SkinIndex("chef"), hat = data->PartIndex("hat"), staff = data->SkinIndex("staff");
  EXPECT_NE(data->PartSprite(chef, SkeletonView::Back, hat), nullptr);
  // A null sprite is a valid result for an optional part, so callers have to check for it even
  // after a successful load.
  EXPECT_EQ(data->PartSprite(staff, SkeletonView::Front, hat), nullptr);  // optional, and staff has none
  fs::remove_all(dir);
}

TEST(SkeletonDataTest, SkinWithoutARequiredPartIsAContentError) {
  const fs::path dir = fs::temp_directory_path() / "snack_skeleton_missing";
  fs::remove_all(dir);
  fs::create_directories(dir / "sprites/characters");
  // The temporary stream closes at the end of this statement, so the whole file is on disk before
  // LoadAll reads it. No image is written beside it, which leaves the head of skin ghost without
  // its sprite.
  std::ofstream(dir / "sprites/characters/assembly.json")
      << R"({"front": [{"part": "head", "x": 0, "y": 70}], "skins": ["ghost"]})";
  engine::AssetDatabase db;
  engine::ContentLoader loader(db);
  EXPECT_FALSE(loader.LoadAll(dir));
  const std::string message = loader.Error().ToString();
  EXPECT_NE(message.find("assembly.json"), std::string::npos) << message;
  // The error points at the skin that lacks the art, not at the part entry, and then names the
  // sprite looked for: skin ghost, part head and view front give char_ghost_head_front.
  EXPECT_NE(message.find("/skins/0"), std::string::npos) << message;
  EXPECT_NE(message.find("char_ghost_head_front"), std::string::npos) << message;
  fs::remove_all(dir);
}

TEST(SkeletonDataTest, BrokenAssembliesNameThePlaceAndWhatWasExpected) {
  // The place must match exactly, while says only has to occur somewhere in the message. An empty
  // place stands for the whole document.
  struct Case {
    const char* json;
    const char* place;
    const char* says;
  };
  // A missing coordinate is reported at the absent key (/front/0/y), but a missing part name at
  // its entry (/front/0). For duplicates the second occurrence is blamed, so the index is 1.
  const Case cases[] = {
      {R"({"hello": 1})", "", "character assembly"},
      {R"({"front": [], "skins": []})", "/skins", "non-empty list"},
      {R"({"front": [{"part": "head", "x": 0}], "skins": ["a"]})", "/front/0/y", "a number"},
      {R"({"front": [{"x": 0, "y": 1}], "skins": ["a"]})", "/front/0", "\"part\""},
      {R"({"front": [{"part": "head", "x": 0, "y": 0}, {"part": "head", "x": 1, "y": 1}], "skins": ["a"]})", "/front/1",
       "twice"},
      {R"({"front": [{"part": "hat", "x": 0, "y": 0, "follows": "head"}], "skins": ["a"]})", "/front/0/follows",
       "another part"},
      {R"({"front": [{"part": "head", "x": 0, "y": 0}], "skins": ["a", "a"]})", "/skins/1", "twice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    engine::ContentError error;
    // Each row must be well-formed JSON: nlohmann's parse throws on bad syntax, and the case would
    // never reach SkeletonData::Parse.
    EXPECT_EQ(SkeletonData::Parse(nlohmann::json::parse(c.json), error), nullptr);
    EXPECT_EQ(error.place, c.place);
    EXPECT_NE(error.message.find(c.says), std::string::npos) << error.message;
  }
}

}  // namespace
