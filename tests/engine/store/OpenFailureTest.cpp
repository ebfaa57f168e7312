// A healthy save the store cannot open for writing (full disk, permissions, a read-only folder, a
// folder where SQLite wants its log or shared memory) is never set aside and never changed: the store
// serves its entries and does not save, or, when it cannot even read it, serves nothing and says so.
// Only a file SQLite reports as not a database or corrupt is set aside (DamagedStoreTest).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <map>

#include "engine/core/Log.h"
#include "engine/store/SqliteStore.h"
#include "tests/engine/store/FullDiskVfs.h"
#include "tests/engine/store/TempDir.h"

using engine::SqliteStore;
using State = engine::SqliteStore::State;
namespace fs = std::filesystem;

namespace {

constexpr uid_t kNobody = 65534;

// Every file and folder in `dir` with its kind and, for files, their size and a hash of their bytes.
// Left out, as they hold none of the save: the store's lock file, and the companions SQLite makes
// while it reads (a -shm index, always rebuilt from the log, and a -wal with no frames), unless they
// were there before.
std::map<std::string, std::string> Snapshot(const fs::path& dir,
                                            const std::map<std::string, std::string>* before = nullptr) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    const std::string name = fs::relative(e.path(), dir).string();
    if (name == "save.db.lock") continue;
    const bool isNew = before && !before->count(name);
    if (isNew && e.is_regular_file() && (name == "save.db-shm" || (name == "save.db-wal" && e.file_size() == 0)))
      continue;
    if (e.is_directory()) {
      out[name] = "<folder>";
    } else {
      const std::string bytes = store_test::ReadFile(e.path());
      out[name] = std::to_string(bytes.size()) + " bytes, hash " + std::to_string(std::hash<std::string>{}(bytes));
    }
  }
  return out;
}

struct OpenFailure {
  const char* name;
  // Turns the healthy save in `dir` into the case; runs as root before the store opens.
  std::function<void(const fs::path& dir)> apply;
  bool asNobody;      // open as an ordinary user (file modes do not bind root)
  bool fullDisk;      // open on a full disk
  bool readable;      // the entries can still be served
  const char* cause;  // a word of the one line that says what is wrong
};
void PrintTo(const OpenFailure& c, std::ostream* os) { *os << c.name; }

// What the store made of it, as seen from inside the (possibly unprivileged) process that opened it.
struct Outcome {
  int gem = -1;
  State state = State::Saving;
  std::string problem;
};

Outcome OpenAndSave(const fs::path& file) {
  Outcome o;
  SqliteStore store(file);
  o.gem = store.GetInt("GEM", -1);
  o.state = store.CurrentState();
  o.problem = store.Problem();
  store.SetInt("GEM", 1);  // played on: never reaches the file
  store.Save();
  return o;
}

Outcome OpenAsNobody(const fs::path& file) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(10);
    const Outcome o = OpenAndSave(file);
    const std::string line = std::to_string(o.gem) + "|" + std::to_string(static_cast<int>(o.state)) + "|" + o.problem;
    if (write(fds[1], line.data(), line.size()) < 0) _exit(11);
    _exit(0);
  }
  close(fds[1]);
  std::string line;
  char buf[512];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) line.append(buf, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  Outcome o;
  const size_t a = line.find('|'), b = line.find('|', a + 1);
  if (a == std::string::npos || b == std::string::npos) {
    o.problem = "the child failed (status " + std::to_string(status) + ")";
    return o;
  }
  o.gem = std::stoi(line.substr(0, a));
  o.state = static_cast<State>(std::stoi(line.substr(a + 1, b - a - 1)));
  o.problem = line.substr(b + 1);
  return o;
}

void Chmod(const fs::path& p, mode_t mode) { ASSERT_EQ(chmod(p.c_str(), mode), 0) << p; }
void GiveToNobody(const fs::path& dir) {
  ASSERT_EQ(chown(dir.c_str(), kNobody, kNobody), 0);
  for (const auto& e : fs::recursive_directory_iterator(dir)) ASSERT_EQ(chown(e.path().c_str(), kNobody, kNobody), 0);
}

class OpenFailureTest : public ::testing::TestWithParam<OpenFailure> {
 protected:
  store_test::TempDir dir;
  fs::path file = dir / "save.db";
};

TEST_P(OpenFailureTest, LeavesEveryFileUntouchedAndServesWhatItCanRead) {
  const OpenFailure& c = GetParam();
  if (c.asNobody && geteuid() != 0) GTEST_SKIP() << "needs root to open as another user";
  {
    SqliteStore store(file);
    store.SetInt("GEM", 42);
    store.SetString("GOLD", "90000");
    store.Save();
  }
  if (c.asNobody) GiveToNobody(dir.Path());
  c.apply(dir.Path());
  const auto before = Snapshot(dir.Path());

  engine::LogCapture log;
  Outcome o;
  if (c.asNobody) {
    o = OpenAsNobody(file);
  } else if (c.fullDisk) {
    store_test::FullDiskVfs full;
    o = OpenAndSave(file);
  } else {
    o = OpenAndSave(file);
  }

  EXPECT_EQ(Snapshot(dir.Path(), &before), before) << "nothing may be renamed, created over or changed";
  if (c.readable) {
    EXPECT_EQ(o.gem, 42) << "the save is read and played from";
    EXPECT_EQ(o.state, State::ReadOnly) << o.problem;
  } else {
    EXPECT_EQ(o.gem, -1);
    EXPECT_EQ(o.state, State::Unreadable) << o.problem;
  }
  EXPECT_NE(o.problem.find(c.cause), std::string::npos) << o.problem;
  EXPECT_NE(o.problem.find(dir.Path().string()), std::string::npos) << "the line names the place: " << o.problem;

  // Once the cause is gone, the next launch plays on from the very same save.
  Chmod(dir.Path(), 0700);
  if (fs::is_regular_file(file)) Chmod(file, 0600);
  for (const char* companion : {"save.db-wal", "save.db-shm"}) fs::remove_all(dir / companion);
  SqliteStore healed(file);
  EXPECT_EQ(healed.CurrentState(), State::Saving) << healed.Problem();
  EXPECT_EQ(healed.GetInt("GEM", -1), 42);
  EXPECT_EQ(healed.GetString("GOLD", ""), "90000");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpenFailureTest,
    ::testing::Values(
        OpenFailure{"FullDisk", [](const fs::path&) {}, false, true, true, "full"},
        OpenFailure{"FolderAtTheLog", [](const fs::path& d) { fs::create_directory(d / "save.db-wal"); }, false, false,
                    true, "save.db-wal"},
        OpenFailure{"FolderAtTheSharedMemory", [](const fs::path& d) { fs::create_directory(d / "save.db-shm"); },
                    false, false, true, "save.db-shm"},
        OpenFailure{"ReadOnlyFile", [](const fs::path& d) { Chmod(d / "save.db", 0444); }, true, false, true,
                    "read-only"},
        OpenFailure{"ReadOnlyFolder", [](const fs::path& d) { Chmod(d, 0555); }, true, false, true, "read-only"},
        OpenFailure{"NoPermissionToRead", [](const fs::path& d) { Chmod(d / "save.db", 0000); }, true, false, false,
                    "permission"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
