#pragma once
// A fixture for tests of a tool through its built program: the tool is found next to the game's binary
// (the test is skipped when it has not been built), each test gets a fresh folder of its own, removed
// afterwards, and Tool() runs the program on the game's content with the given arguments.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>

#include <sys/wait.h>
#include <unistd.h>

struct ToolOutcome {
  int code = -1;       // the exit code; -1 when the program did not exit normally
  std::string output;  // standard output and error together
};

class BuiltToolTest : public ::testing::Test {
 protected:
  explicit BuiltToolTest(std::string name) : name_(std::move(name)) {}

  void SetUp() override {
    tool = std::filesystem::path(SNACK_GAME_BINARY).parent_path() / name_;
    if (!std::filesystem::exists(tool)) GTEST_SKIP() << "the " << name_ << " tool is not built at " << tool;
    folder = std::filesystem::temp_directory_path() / ("snack-" + name_ + "-test-" + std::to_string(getpid()) + "-" +
                                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  ToolOutcome Tool(const std::string& args) const {
    const std::string command =
        tool.string() + " --content-dir " + std::string(SNACK_SOURCE_DIR) + "/content " + args + " 2>&1";
    ToolOutcome o;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return o;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) o.output += buffer;
    const int status = pclose(pipe);
    o.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return o;
  }

  std::filesystem::path tool;
  std::filesystem::path folder;

 private:
  std::string name_;
};
