// The type lists: every class with a registration in the engine's and the game's sources is named by a
// list that RegisterGameTypes calls, under its category; calling the lists again adds nothing; and the
// lists put in place what the layers used to from static objects.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "game/app/GameTypes.h"
#include "game/base/GameScreens.h"

namespace {
namespace fs = std::filesystem;

struct Registration {
  std::string file;
  std::string name;  // as content names it: without the namespace
  engine::TypeCategory category;
};

// Every ENGINE_REGISTER_* in the .cpp files under engine/ and game/.
std::vector<Registration> RegistrationsInSources() {
  const std::regex macro(R"(^ENGINE_REGISTER_(COMPONENT|ASSET|RECORD)\(([A-Za-z_:][A-Za-z0-9_:]*),)");
  std::vector<Registration> out;
  for (const char* folder : {"engine", "game"}) {
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(SNACK_SOURCE_DIR) / folder)) {
      if (entry.path().extension() != ".cpp") continue;
      std::ifstream in(entry.path());
      std::string line;
      while (std::getline(in, line)) {
        std::smatch m;
        if (!std::regex_search(line, m, macro)) continue;
        std::string name = m[2];
        if (const auto cut = name.rfind("::"); cut != std::string::npos) name.erase(0, cut + 2);
        const std::string kind = m[1];
        out.push_back({fs::relative(entry.path(), SNACK_SOURCE_DIR).string(), name,
                       kind == "COMPONENT" ? engine::TypeCategory::Component
                       : kind == "ASSET"   ? engine::TypeCategory::Asset
                                           : engine::TypeCategory::Record});
      }
    }
  }
  return out;
}

TEST(GameTypesTest, EveryRegisteredClassOfTheSourcesIsInAList) {
  RegisterGameTypes();
  const std::vector<Registration> found = RegistrationsInSources();
  // The engine's modules and the game's layers register a couple of hundred classes; far fewer means
  // the scan itself is broken.
  ASSERT_GT(found.size(), 150u);
  for (const Registration& r : found) {
    const engine::TypeInfo* type = engine::TypeRegistry::Get().Find(r.name);
    EXPECT_NE(type, nullptr) << r.name << " (" << r.file
                             << ") is registered in its .cpp but named by no type list; add it to its module's or "
                                "layer's Register...Types()";
    if (type) {
      EXPECT_EQ(type->category, r.category) << r.name;
    }
  }
}

TEST(GameTypesTest, RegisteringAgainAddsNothing) {
  RegisterGameTypes();
  const size_t count = engine::TypeRegistry::Get().All().size();
  const engine::TypeInfo* button = engine::TypeRegistry::Get().Find("Button");
  RegisterGameTypes();
  EXPECT_EQ(engine::TypeRegistry::Get().All().size(), count);
  EXPECT_EQ(engine::TypeRegistry::Get().Find("Button"), button);
}

// The play layer reaches the screens only through GameScreens; without the screens' side in place the
// restaurant never opens its popups and the autoplayer stalls.
TEST(GameTypesTest, TheScreensSideOfGameScreensIsInPlace) {
  RegisterGameTypes();
  EXPECT_NE(GameScreens::Current(), nullptr);
}

}  // namespace
