// Where the store lives: XDG rules, the override, and clear errors when the folder cannot be made.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/store/DataDirectory.h"
#include "tests/engine/store/TempDir.h"

using engine::DataDirectory;

namespace {

// Sets (or with nullopt unsets) an environment variable for the scope.
class ScopedEnv {
 public:
  // Keeps the pointer rather than a copy of the name, so the name must outlive this object; the
  // string literals used here do.
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    // The old value is copied before the change because setenv may overwrite or invalidate the
    // text getenv points to.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    // A variable that was set but empty comes back as empty, not unset, since old_ then holds an
    // empty string rather than nullopt.
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

struct Case {
  const char* name;
  std::optional<std::string> xdg;
  std::optional<std::string> home;
  std::string overrideDir;
  std::string expected;
};
// GoogleTest finds this overload by argument type and prints the case's name instead of a dump of
// its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class DataDirectoryRules : public ::testing::TestWithParam<Case> {};

TEST_P(DataDirectoryRules, Resolve) {
  const Case& c = GetParam();
  // Both overrides last until the test body ends, so Resolve sees them and the next case starts
  // from the original environment.
  ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
  ScopedEnv home("HOME", c.home);
  EXPECT_EQ(DataDirectory::Resolve("snacktown", c.overrideDir).string(), c.expected);
}

// The override is expected back as it stands, without the "snacktown" folder that the other cases
// end in.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataDirectoryRules,
    ::testing::Values(Case{"XdgSet", "/xdg/data", "/home/p", "", "/xdg/data/snacktown"},
                      Case{"XdgUnset", std::nullopt, "/home/p", "", "/home/p/.local/share/snacktown"},
                      Case{"XdgEmpty", "", "/home/p", "", "/home/p/.local/share/snacktown"},
                      Case{"XdgRelativeIsIgnored", "data", "/home/p", "", "/home/p/.local/share/snacktown"},
                      Case{"OverrideWins", "/xdg/data", "/home/p", "/games/save", "/games/save"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataDirectory, PrepareCreatesNestedFoldersAndNamesTheFile) {
  store_test::TempDir dir;
  std::string error;
  const auto path = DataDirectory::PrepareStorePath("snacktown", (dir / "a/b/c").string(), &error);
  // Stops the test here on failure, because the next line dereferences the result.
  ASSERT_TRUE(path) << error;
  EXPECT_EQ(*path, dir / "a/b/c/save.db");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "a/b/c"));
}

TEST(DataDirectory, AFileWhereTheFolderShouldBeIsAClearError) {
  store_test::TempDir dir;
  store_test::WriteFile(dir / "blocker", "x");
  std::string error;
  EXPECT_FALSE(DataDirectory::PrepareStorePath("snacktown", (dir / "blocker").string(), &error));
  EXPECT_NE(error.find("blocker"), std::string::npos) << error;
  // Here the file sits at the parent, so "inner" cannot be made beneath it.
  EXPECT_FALSE(DataDirectory::PrepareStorePath("snacktown", (dir / "blocker/inner").string(), &error));
  EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
}

}  // namespace
