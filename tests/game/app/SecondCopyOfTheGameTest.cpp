// The real game binary, twice on one data folder: the second copy finds the first holding the save,
// says so, plays from it without saving, and the first copy's save is the only writer. And a save
// the game cannot read makes it refuse to start rather than play over it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/store/SqliteStore.h"
#include "engine/store/StoreLock.h"
#include "tests/engine/store/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Both tests start the built game as a separate process and judge it from outside, by its exit
// code, its output and what it leaves in the data folder. GameArgs begins with a space so that it
// can be appended straight to the binary's path. One test keeps a first copy running in a forked
// child while a second runs to its end; the other takes away the rights to the save and runs the
// game as another user.
std::string GameArgs(const fs::path& data) {
  return std::string(" --headless --seed 3 --content-dir ") + SNACK_SOURCE_DIR + "/content --data-dir " + data.string();
}

struct GameRun {
  // Stays -1 when the command could not be started or was ended by a signal, which no real exit
  // code (0 to 255) can be mistaken for.
  int code = -1;
  std::string output;
};
GameRun RunGame(const std::string& args) {
  GameRun r;
  FILE* pipe = popen((std::string(SNACK_GAME_BINARY) + args + " 2>&1").c_str(), "r");
  if (!pipe) return r;
  char buf[512];
  while (fgets(buf, sizeof buf, pipe)) r.output += buf;
  const int status = pclose(pipe);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

TEST(SecondCopyOfTheGame, RunsWithoutSavingAndSaysSoWhileTheFirstKeepsTheSave) {
  store_test::TempDir dir;
  const pid_t first = fork();
  if (first == 0) {
    const int devNull = open("/dev/null", O_WRONLY);
    dup2(devNull, 1);
    dup2(devNull, 2);
    const std::string content = std::string(SNACK_SOURCE_DIR) + "/content";
    execl(SNACK_GAME_BINARY, SNACK_GAME_BINARY, "--headless", "--seed", "3", "--frames", "100000000", "--content-dir",
          content.c_str(), "--data-dir", dir.Path().c_str(), nullptr);
    // Reached only if execl fails. _exit ends the child on the spot, so it neither goes on running
    // the test nor flushes buffers copied from the parent.
    _exit(127);
  }
  // Until the first copy holds its save.
  engine::StoreLock probe;
  bool held = false;
  // At most 1000 tries with 10 ms between them, so about ten seconds.
  for (int i = 0; i < 1000 && !held; ++i) {
    held = fs::exists(dir / "save.db") &&
           probe.Acquire(dir / "save.db", nullptr) == engine::StoreLock::Result::HeldElsewhere;
    // If the probe got the lock itself, it must give it back, or the first copy would find its own
    // save taken.
    probe.Release();
    if (!held) usleep(10000);
  }
  ASSERT_TRUE(held) << "the first copy never took its save";

  const GameRun second = RunGame(GameArgs(dir.Path()) + " --frames 30");
  // SIGKILL leaves no chance to save on the way out, so what is checked below was written while
  // the game ran. waitpid makes sure the process is gone before the store is opened.
  kill(first, SIGKILL);
  waitpid(first, nullptr, 0);

  EXPECT_EQ(second.code, 0) << second.output;
  EXPECT_NE(second.output.find("another copy of the game is using '" + (dir / "save.db").string() + "'"),
            std::string::npos)
      << second.output;
  EXPECT_NE(second.output.find("without saving"), std::string::npos) << second.output;
  engine::SqliteStore after(dir / "save.db");
  EXPECT_EQ(after.CurrentState(), engine::SqliteStore::State::Saving) << after.Problem();
  EXPECT_TRUE(after.HasKey("RESTAURANT_NAME")) << "the first copy's saves are there";
}

TEST(SecondCopyOfTheGame, ASaveThatCannotBeReadIsNeverStartedOver) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to run the game as another user";
  store_test::TempDir dir;
  {
    // The inner block closes the store before the file's rights are changed.
    engine::SqliteStore store(dir / "save.db");
    store.SetString("GOLD", "90000");
    store.Save();
  }
  // The folder goes to the user the game will run as, so it can create its lock there; only
  // save.db is out of reach.
  ASSERT_EQ(chown(dir.Path().c_str(), 65534, 65534), 0);
  ASSERT_EQ(chmod((dir / "save.db").c_str(), 0), 0);
  const std::string before = store_test::ReadFile(dir / "save.db");
  // setpriv (util-linux) runs the game as an ordinary user, for whom mode 000 means no reading.
  const GameRun asUser = [&] {
    GameRun r;
    const std::string command = "setpriv --reuid=65534 --regid=65534 --clear-groups " + std::string(SNACK_GAME_BINARY) +
                                GameArgs(dir.Path()) + " --frames 10 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    char buf[512];
    while (pipe && fgets(buf, sizeof buf, pipe)) r.output += buf;
    const int status = pipe ? pclose(pipe) : -1;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
  }();
  EXPECT_EQ(asUser.code, 3) << asUser.output;
  EXPECT_NE(asUser.output.find("Cannot read the saved game: no permission to read '" + (dir / "save.db").string()),
            std::string::npos)
      << asUser.output;
  EXPECT_EQ(store_test::ReadFile(dir / "save.db"), before);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator{}), 2)
      << "save.db and its lock only";
}

}  // namespace
