// The persistent store: what a reopened file holds, how saves fail and recover, and checkpoints.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <random>
#include <thread>

#include "engine/core/Log.h"
#include "engine/store/SqliteStore.h"
#include "tests/engine/store/TempDir.h"

using engine::SqliteStore;

namespace {

class SqliteStoreTest : public ::testing::Test {
 protected:
  store_test::TempDir dir;
  std::filesystem::path file = dir / "save.db";

  // Runs one statement on a separate raw connection and returns the first column of the first row.
  std::string Query(const std::string& sql) {
    sqlite3* db = nullptr;
    std::string result;
    // Opened without the create flag, so a missing file gives an empty result and not a new
    // database that would hide the problem.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
      sqlite3_stmt* stmt = nullptr;
      if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        // A NULL column comes back as a null pointer, which a std::string must not be built from.
        // The text is copied here because finalizing the statement frees it.
        result = text ? text : "";
      }
      sqlite3_finalize(stmt);
    }
    // Also reached after a failed open, since SQLite usually hands out a handle then that still
    // has to be closed.
    sqlite3_close_v2(db);
    return result;
  }
};

TEST_F(SqliteStoreTest, SavedEntriesOfEveryKindAreThereAfterReopening) {
  const std::string binary("k\0\xe2\x88\x9e", 5);
  {
    SqliteStore store(file);
    ASSERT_TRUE(store.IsPersistent());
    store.SetInt("int", -123456);
    store.SetFloat("float", 1.2f);
    // SQLite turns a NaN bound as a double into NULL, so this value comes back only if the store
    // takes care of it.
    store.SetFloat("nan", std::nanf(""));
    store.SetString("string", "Hello | 1.5");
    store.SetString(binary, binary);
    store.SetInt("kind change", 1);
    store.SetString("kind change", "string now");
    store.SetInt("deleted", 5);
    store.Save();
    // The row is already in the file at this point, so the second save has to remove it and not
    // merely leave it out.
    store.DeleteKey("deleted");
    store.Save();
  }
  SqliteStore store(file);
  EXPECT_EQ(store.GetInt("int", 0), -123456);
  EXPECT_EQ(store.GetFloat("float", 0), 1.2f);
  EXPECT_TRUE(std::isnan(store.GetFloat("nan", 0)));
  EXPECT_EQ(store.GetString("string", ""), "Hello | 1.5");
  EXPECT_EQ(store.GetString(binary, ""), binary);
  EXPECT_EQ(store.GetInt("kind change", -1), -1);
  EXPECT_EQ(store.GetString("kind change", ""), "string now");
  EXPECT_FALSE(store.HasKey("deleted"));
  EXPECT_TRUE(store.MovedAsidePath().empty());
}

TEST_F(SqliteStoreTest, DeleteAllIsSavedAndLaterSetsSurviveIt) {
  {
    SqliteStore store(file);
    for (int i = 0; i < 20; ++i) store.SetInt("old" + std::to_string(i), i);
    store.Save();
    store.DeleteAll();
    // Set after DeleteAll but before the save, so the save must keep the order: wiping last would
    // lose this entry along with the old ones.
    store.SetInt("new", 7);
    store.Save();
  }
  SqliteStore store(file);
  EXPECT_FALSE(store.HasKey("old3"));
  EXPECT_EQ(store.GetInt("new", 0), 7);
}

TEST_F(SqliteStoreTest, OnlySaveMakesAChangeDurable) {
  {
    SqliteStore store(file);
    store.SetInt("saved", 1);
    store.Save();
    // Overwrites the saved value in memory only; the reopened store must still read 1.
    store.SetInt("saved", 2);
    store.SetInt("never saved", 3);
    engine::LogCapture log;
    EXPECT_TRUE(store.HasUnsavedChanges());
  }  // closing with unsaved changes only warns
  SqliteStore store(file);
  EXPECT_EQ(store.GetInt("saved", 0), 1);
  EXPECT_FALSE(store.HasKey("never saved"));
}

TEST_F(SqliteStoreTest, TheFileIsInWriteAheadLogMode) {
  SqliteStore store(file);
  store.SetInt("a", 1);
  store.Save();
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(Query("PRAGMA journal_mode"), "wal");
  // A flushed save is visible to another connection before the store is closed.
  EXPECT_EQ(Query("SELECT value FROM entries WHERE key = 'a'"), "1");
}

TEST_F(SqliteStoreTest, ABusyFileFailsTheSaveOnceLoggedAndTheNextSaveCatchesUp) {
  SqliteStore store(file, SqliteStore::Options{.checkpointPages = 1000, .busyTimeoutMs = 20});
  store.SetInt("first", 1);
  store.Save();
  ASSERT_TRUE(store.Flush());  // the writer is done before the other connection takes the lock

  sqlite3* blocker = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &blocker), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(blocker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  engine::LogCapture log;
  store.SetInt("second", 2);
  store.Save();
  store.SetInt("third", 3);
  store.Save();
  // The writer tries again every few milliseconds meanwhile.
  EXPECT_FALSE(store.Flush(std::chrono::milliseconds(100))) << "nothing reaches a locked file";
  EXPECT_TRUE(store.HasUnsavedChanges());
  ASSERT_EQ(log.Lines().size(), 1u) << "a failing save is reported once, not per try";
  EXPECT_TRUE(log.Contains("failed")) << log.Lines()[0];

  sqlite3_exec(blocker, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(blocker);
  EXPECT_TRUE(store.Flush());
  EXPECT_FALSE(store.HasUnsavedChanges());
  EXPECT_TRUE(log.Contains("works again"));
  EXPECT_EQ(Query("SELECT count(*) FROM entries"), "3");
}

TEST_F(SqliteStoreTest, CheckpointsRunOnTheWriterAndLoseNothing) {
  {
    SqliteStore store(file, SqliteStore::Options{.checkpointPages = 4});
    for (int i = 0; i < 300; ++i) {
      // Appended: GCC 12 at -O3 falsely warns (-Wrestrict) on "literal" + std::string&&.
      store.SetInt(std::string("k").append(std::to_string(i % 40)), i);
      store.SetString("s", std::string(static_cast<size_t>(100 + i), 'x'));
      store.Save();
      // One transaction per save, as saves a frame or more apart are (a burst would merge into few).
      ASSERT_TRUE(store.Flush());
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (store.CheckpointCount() == 0 && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_GT(store.CheckpointCount(), 0);
    store.SetInt("after", 1);
    store.Save();
    EXPECT_EQ(Query("PRAGMA integrity_check"), "ok");
  }
  SqliteStore store(file);
  // The last i below 300 with i % 40 == slot.
  for (int slot = 0; slot < 40; ++slot) {
    EXPECT_EQ(store.GetInt(std::string("k").append(std::to_string(slot)), -1), slot < 20 ? 280 + slot : 240 + slot);
  }
  EXPECT_EQ(store.GetString("s", "").size(), 399u);
  EXPECT_EQ(store.GetInt("after", 0), 1);
}

TEST_F(SqliteStoreTest, TheLogStaysBoundedEvenInABurstOfSaves) {
  // Each save appends at least one 4 KiB page: unchecked, 3000 saves would leave a 12 MB log.
  SqliteStore store(file, SqliteStore::Options{.checkpointPages = 16});
  engine::LogCapture log;
  uintmax_t largest = 0;
  for (int i = 0; i < 3000; ++i) {
    // The text differs in each round, so each save has a real change to write.
    store.SetString("GOLD", std::to_string(i * 1.5));
    store.Save();
    std::error_code ec;
    // On an error this overload returns the largest uintmax_t, so a missing log would also break
    // the limit below.
    largest = std::max(largest, std::filesystem::file_size(dir / "save.db-wal", ec));
  }
  // 2 MiB is 512 pages of 4 KiB: generous next to the threshold of 16, yet far below the size of
  // an unchecked log.
  EXPECT_LT(largest, 2u << 20);
  EXPECT_FALSE(log.Contains("checkpoint")) << log.Lines()[0];
}

TEST_F(SqliteStoreTest, WithNoFolderTheStoreWorksInMemoryAndSaysSo) {
  engine::LogCapture log;
  // SQLite creates a missing file but not a missing folder, so this open cannot succeed.
  SqliteStore store(dir / "no such folder" / "save.db");
  EXPECT_FALSE(store.IsPersistent());
  EXPECT_TRUE(log.Contains("no such folder")) << "the log names the path";
  EXPECT_TRUE(log.Contains("without saving"));
  store.SetInt("a", 1);
  store.Save();
  EXPECT_EQ(store.GetInt("a", 0), 1);
}

TEST_F(SqliteStoreTest, RowsThatAreNotOurEntriesAreSkippedNotFatal) {
  {
    SqliteStore store(file);
    store.SetInt("good", 1);
    store.Save();
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  // The raw connection bypasses the store's own checks. 5000000000 is beyond the int32_t maximum
  // of 2147483647, so it has to be rejected and not cut down to 32 bits.
  sqlite3_exec(db,
               "INSERT INTO entries VALUES('odd kind', 9, 1);"
               "INSERT INTO entries VALUES('int as text', 0, 'abc');"
               "INSERT INTO entries VALUES('too wide', 0, 5000000000);",
               nullptr, nullptr, nullptr);
  sqlite3_close(db);
  engine::LogCapture log;
  SqliteStore store(file);
  // Odd rows do not count as damage: the file stays in place and its good entries load.
  EXPECT_TRUE(store.MovedAsidePath().empty());
  EXPECT_EQ(store.GetInt("good", 0), 1);
  EXPECT_FALSE(store.HasKey("odd kind"));
  EXPECT_FALSE(store.HasKey("too wide"));
  EXPECT_TRUE(log.Contains("skipping entry 'int as text'"));
}

}  // namespace

namespace {

// The changes of a step that spans several frames go to the file together: held keys stay out of
// every save until released, while other keys save as usual; a kill before the release (a reopen
// without the store's destructor saving anything) finds none of them.
TEST(SqliteStoreHold, HeldChangesReachTheFileTogetherOrNotAtAll) {
  store_test::TempDir dir;
  const auto file = dir / "save.db";
  std::vector<std::string> committed;
  {
    SqliteStore store(file);
    store.SetInt("RESTAURANT", 0);
    store.SetString("GOLD", "90000");
    store.Save();
    ASSERT_TRUE(store.Flush());
    store.SetCommitListener([&](SqliteStore::CommitStage stage, uint64_t, const engine::StoreKeySet& keys, bool) {
      if (stage != SqliteStore::CommitStage::Committed) return;  // on the writer thread
      std::string line;
      for (const std::string& k : keys) line += k + " ";
      committed.push_back(line);
    });

    store.HoldChanges(true);
    store.SetInt("RESTAURANT", 1);
    store.HoldChanges(false);
    store.HoldKey("GOLD");
    store.Save();
    store.SetString("TIME_OFFLINE", "123");  // not part of the step
    store.Save();
    store.SetString("GOLD", "10");
    store.Save();
    EXPECT_EQ(store.GetInt("RESTAURANT", -1), 1) << "held changes are served at once";
    ASSERT_TRUE(store.Flush());
    {
      SqliteStore::Options options;
      SqliteStore reader(file, options);  // what a kill now would leave (read as a second copy)
      EXPECT_EQ(reader.GetInt("RESTAURANT", -1), 0);
      EXPECT_EQ(reader.GetString("GOLD", ""), "90000");
      EXPECT_EQ(reader.GetString("TIME_OFFLINE", ""), "123");
    }
    store.ReleaseHeld();
    store.Save();
    EXPECT_TRUE(store.Flush());
    EXPECT_FALSE(store.HasUnsavedChanges());
  }
  ASSERT_EQ(committed.size(), 2u);
  EXPECT_EQ(committed[0], "TIME_OFFLINE ");
  EXPECT_EQ(committed[1], "RESTAURANT GOLD ") << "one transaction";
  SqliteStore reopened(file);
  EXPECT_EQ(reopened.GetInt("RESTAURANT", -1), 1);
  EXPECT_EQ(reopened.GetString("GOLD", ""), "10");
}

TEST(SqliteStoreLog, AForeignLogBesideTheFileIsReportedBeforeSqliteDropsIt) {
  store_test::TempDir dir;
  const auto file = dir / "save.db";
  {
    SqliteStore store(file);
    store.SetInt("GEM", 3);
    store.Save();
  }
  store_test::WriteFile(dir / "save.db-wal", std::string(5000, 'x'));
  engine::LogCapture log;
  SqliteStore store(file);
  EXPECT_EQ(store.GetInt("GEM", 0), 3);
  EXPECT_TRUE(log.Contains("save.db-wal' (5000 bytes) is not a write-ahead log"))
      << (log.Lines().empty() ? "" : log.Lines()[0]);
}

}  // namespace

namespace {

// Saves made faster than the disk merge into few transactions on the writer. Whatever falls into one
// (sets, deletes, a DeleteAll between them, a key deleted and set again), the file ends as the store
// stood at the last save, and a Flush meanwhile finds every save up to it on disk.
TEST(SqliteStoreBurst, SavesMergedIntoOneTransactionLandAsTheLastOneLeftTheStore) {
  store_test::TempDir dir;
  const auto file = dir / "save.db";
  std::mt19937 rng(11);
  engine::StoreMap atFlush;
  {
    SqliteStore store(file);
    for (int i = 0; i < 3000; ++i) {
      const std::string key = "k" + std::to_string(rng() % 50);
      switch (rng() % 8) {
        case 0: store.DeleteKey(key); break;
        case 1: store.SetFloat(key, static_cast<float>(i) / 4); break;
        case 2: store.SetString(key, std::string(rng() % 600, 'a' + static_cast<char>(i % 26))); break;
        default: store.SetInt(key, i); break;
      }
      if (i % 997 == 500) store.DeleteAll();
      store.Save();
      if (i == 1800) {
        ASSERT_TRUE(store.Flush());
        EXPECT_EQ(store.DurableSequence(), store.SaveSequence());
        atFlush = store.Entries();
        SqliteStore reader(file);  // a second copy reads what is on disk now
        EXPECT_EQ(reader.Entries(), atFlush);
      }
    }
#ifndef __EMSCRIPTEN__
    EXPECT_LT(store.CommitCount(), 3000) << "a burst merges";  // (the browser's writer commits each at once)
#endif
    atFlush = store.Entries();
  }
  SqliteStore reopened(file);
  EXPECT_EQ(reopened.Entries(), atFlush);
}

}  // namespace
