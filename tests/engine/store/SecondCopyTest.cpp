// Never two writers on one save: a second process that opens the store while the first one holds it
// reads the save and plays from it without saving; the first one's saves go on untouched. And a commit
// that finds the file locked by another program does not wait: its changes stay with the store's
// writer and reach the file once the lock is free.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/SqliteStore.h"
#include "tests/engine/store/TempDir.h"

using engine::SqliteStore;

namespace {

// Runs `body` in a child process; the child's exit code (or -1 when it did not exit normally).
template <class Body>
int InChild(Body&& body) {
  const pid_t pid = fork();
  if (pid == 0) _exit(body());
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SecondCopy, AnotherProcessOnTheSameSaveReadsItAndNeverWrites) {
  store_test::TempDir dir;
  const auto file = dir / "save.db";
  SqliteStore first(file);
  first.SetInt("GEM", 42);
  first.Save();
  ASSERT_TRUE(first.Flush());  // on disk, and the writer idle for the fork
  ASSERT_EQ(first.CurrentState(), SqliteStore::State::Saving);

  // The second copy: a process of its own, opening the same file.
  const int second = InChild([&] {
    engine::LogCapture log;
    SqliteStore copy(file);
    if (copy.CurrentState() != SqliteStore::State::InUse) return 1;
    if (copy.GetInt("GEM", -1) != 42) return 2;
    if (copy.Problem().find("another copy of the game") == std::string::npos) return 3;
    copy.SetInt("GEM", 7);
    copy.SetInt("SECOND", 1);
    copy.Save();
    return 0;
  });
  EXPECT_EQ(second, 0) << "1 not in use, 2 save not read, 3 no clear line";

  first.SetInt("GEM", 43);
  first.Save();
  EXPECT_TRUE(first.Flush());
  EXPECT_EQ(first.CurrentState(), SqliteStore::State::Saving);
  // The file holds the first copy's saves only.
  EXPECT_EQ(InChild([&] {
              sqlite3* db = nullptr;
              sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
              sqlite3_stmt* stmt = nullptr;
              sqlite3_prepare_v2(
                  db, "SELECT group_concat(key || '=' || value, ',') FROM (SELECT * FROM entries ORDER BY key)", -1,
                  &stmt, nullptr);
              const bool ok = sqlite3_step(stmt) == SQLITE_ROW &&
                              std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) == "GEM=43";
              sqlite3_finalize(stmt);
              sqlite3_close(db);
              return ok ? 0 : 1;
            }),
            0);
}

TEST(SecondCopy, ALockOfAKilledCopyIsGoneAtOnce) {
  store_test::TempDir dir;
  const auto file = dir / "save.db";
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    SqliteStore holder(file);
    holder.SetInt("GEM", 5);
    holder.Save();
    const char saved = holder.Flush() ? 'y' : 'n';
    if (write(ready[1], &saved, 1) != 1) _exit(1);
    for (;;) pause();
  }
  // Once the child holds the save, it is killed as the system would.
  char saved = 0;
  ASSERT_EQ(read(ready[0], &saved, 1), 1);
  EXPECT_EQ(saved, 'y');
  {
    SqliteStore probe(file);
    EXPECT_EQ(probe.CurrentState(), SqliteStore::State::InUse);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  SqliteStore next(file);
  EXPECT_EQ(next.CurrentState(), SqliteStore::State::Saving) << next.Problem();
  EXPECT_EQ(next.GetInt("GEM", 0), 5);
}

TEST(LockedFile, ASaveDoesNotWaitForAnotherProgramsLockAndCatchesUpWhenItIsFree) {
  store_test::TempDir dir;
  const auto file = dir / "save.db";
  // A long wait when opening must not become a wait per save.
  SqliteStore store(file, SqliteStore::Options{.checkpointPages = 1000, .busyTimeoutMs = 60000});
  store.SetInt("GOLD", 1);
  store.Save();
  ASSERT_TRUE(store.Flush());

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  engine::LogCapture log;
  store.SetInt("GOLD", 2);
  store.Save();
  EXPECT_FALSE(store.Flush(std::chrono::milliseconds(50)));
  EXPECT_TRUE(store.HasUnsavedChanges());
  EXPECT_EQ(store.GetInt("GOLD", 0), 2);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  // A commit that waited for the lock would hold the writer, and every later save, for a minute.
  EXPECT_TRUE(store.Flush());
  EXPECT_FALSE(store.HasUnsavedChanges());
  SqliteStore::State state = store.CurrentState();
  EXPECT_EQ(state, SqliteStore::State::Saving);
  EXPECT_TRUE(log.Contains("works again"));
}

}  // namespace
