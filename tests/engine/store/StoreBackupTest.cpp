// Rotating backups of the real store file: which copies the rule keeps (the newest hours, then one per
// day, five at most), copies taken of a store while it is being written are each one whole commit,
// copies that would change nothing are not kept, and the copies found at start are listed with what
// they hold while broken ones and leftovers are not offered.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/StoreBackup.h"
#include "tests/engine/store/TempDir.h"

namespace {

using engine::StoreBackup;
constexpr double kHour = 3600.0;
constexpr double kDay = 86400.0;
constexpr double kMidnight = 1798070400.0;  // 2026-12-24 00:00:00 UTC

TEST(StoreBackupRetentionTest, KeepsTheNewestHoursThenOnePerEarlierDayFiveAtMost) {
  struct Case {
    const char* name;
    std::vector<double> hoursBeforeNow;  // newest first
    std::vector<size_t> pruned;
  };
  const double now = kMidnight + 20 * kHour;  // 20:00 on the 24th
  const Case cases[] = {
      {"none", {}, {}},
      {"five hours of one day", {0, 1, 2, 3, 4}, {3, 4}},
      {"hourly today, then one day each before", {0, 1, 2, 3, 21, 22, 45, 70, 95}, {3, 5, 7, 8}},
      {"two copies of an earlier day: its newest stays", {0, 1, 2, 24, 25}, {4}},
      {"a long break: older days fill the last places", {0, 100, 200, 300, 400, 500, 600}, {5, 6}},
      {"every copy within the newest three", {0, 1}, {}},
  };
  for (const Case& c : cases) {
    std::vector<double> times;
    for (double h : c.hoursBeforeNow) times.push_back(now - h * kHour);
    EXPECT_EQ(StoreBackup::Retention(times), c.pruned) << c.name;
    EXPECT_LE(times.size() - c.pruned.size(), 5u) << c.name;
  }
}

TEST(StoreBackupRetentionTest, FileNamesCarryTheirTime) {
  const auto name = StoreBackup::FileName("/x", kMidnight + 3723);
  EXPECT_EQ(name, "/x/save-20261224T010203Z.db");
  EXPECT_EQ(StoreBackup::TimeOf(name), kMidnight + 3723);
  for (const char* other : {"save.db", "save-20261224T010203Z.db.tmp", "save-2026122XT010203Z.db", "notes.txt"})
    EXPECT_FALSE(StoreBackup::TimeOf(other)) << other;
}

class StoreBackupTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::SetLogThreshold(engine::LogLevel::Error); }
  std::filesystem::path File() const { return dir / "save.db"; }
  std::filesystem::path Folder() const { return dir / "backups"; }
  size_t FilesInFolder() const {
    size_t n = 0;
    for (const auto& e : std::filesystem::directory_iterator(Folder())) n += e.is_regular_file() ? 1 : 0;
    return n;
  }

  store_test::TempDir dir;
};

TEST_F(StoreBackupTest, PlayOverDaysRotatesToFiveCopiesKeptByHourAndDay) {
  engine::SqliteStore store(File());
  StoreBackup backups(File(), Folder());
  backups.SetBeforeCopy([&] { store.Flush(); });  // the copies hold the newest save
  backups.Start(false);
  // Three days of play, a copy each hour from 08:00 to 12:00, with the gold growing.
  std::vector<double> taken;
  int gold = 0;
  for (int day = 0; day < 3; ++day)
    for (int hour = 8; hour <= 12; ++hour) {
      const double at = kMidnight + day * kDay + hour * kHour;
      engine::Clock::Set(at);
      store.SetString("GOLD", std::to_string(++gold));
      store.Save();
      std::string error;
      ASSERT_TRUE(backups.TakeNow(&error)) << error;
      taken.push_back(at);
    }
  ASSERT_EQ(backups.Copies().size(), 5u);
  EXPECT_EQ(FilesInFolder(), 5u);
  // The last three hours of the third day, then the last copy of each of the two days before.
  const std::vector<double> expected = {taken[14], taken[13], taken[12], taken[9], taken[4]};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(backups.Copies()[i].utcSeconds, expected[i]) << i;
    EXPECT_TRUE(std::filesystem::exists(backups.Copies()[i].path)) << i;
  }
  EXPECT_EQ(std::get<std::string>(backups.Copies()[0].entries.at("GOLD")), "15");
  EXPECT_EQ(std::get<std::string>(backups.Copies()[4].entries.at("GOLD")), "5");

  // Nothing changed since the newest copy: no new copy, nothing rotated out.
  engine::Clock::Set(kMidnight + 2 * kDay + 13 * kHour);
  ASSERT_TRUE(backups.TakeNow());
  EXPECT_EQ(backups.Copies()[0].utcSeconds, taken[14]);
  EXPECT_EQ(FilesInFolder(), 5u);
}

TEST_F(StoreBackupTest, PlayTimeAndLaunchAskForCopiesOnlyWhenDue) {
  engine::SqliteStore store(File());
  store.SetInt("CITY", 1);
  store.Save();
  engine::Clock::Set(kMidnight);
  {
    StoreBackup backups(File(), Folder());
    backups.SetBeforeCopy([&] { store.Flush(); });
    backups.Start(true);  // none yet: due
    backups.WaitIdle();
    ASSERT_EQ(backups.Copies().size(), 1u);
    store.SetInt("CITY", 2);
    store.Save();
    backups.Update(kHour - 1);
    backups.WaitIdle();
    EXPECT_EQ(backups.Copies().size(), 1u);
    backups.Update(1);  // an hour of play
    backups.WaitIdle();
    EXPECT_EQ(backups.Copies().size(), 2u);
  }
  store.SetInt("CITY", 3);
  store.Save();
  engine::Clock::Set(kMidnight + 0.5 * kHour);
  {
    StoreBackup backups(File(), Folder());
    backups.SetBeforeCopy([&] { store.Flush(); });
    backups.Start(true);  // the newest is half an hour old: not due
    backups.WaitIdle();
    EXPECT_EQ(backups.Copies().size(), 2u);
  }
  engine::Clock::Set(kMidnight + 2 * kHour);
  StoreBackup backups(File(), Folder());
  backups.SetBeforeCopy([&] { store.Flush(); });
  backups.Start(true);
  backups.WaitIdle();
  ASSERT_EQ(backups.Copies().size(), 3u);
  EXPECT_EQ(std::get<int32_t>(backups.Copies()[0].entries.at("CITY")), 3);
}

// Every save writes the same number under two keys in one transaction; a copy taken at any moment
// holds one save's pair, never a mix, and passes the database's own check.
TEST_F(StoreBackupTest, CopiesOfAStoreBeingWrittenAreEachOneWholeSave) {
  engine::SqliteStore store(File(), {.checkpointPages = 8});
  StoreBackup backups(File(), Folder(), {.keep = 1000, .keepRecent = 1000, .intervalSeconds = kHour});
  backups.Start(false);
  // The game's thread saves without pause (the store is used from that thread alone) while copies
  // are taken one after another.
  std::atomic<bool> stop{false};
  std::atomic<int> saves{0};
  const std::string padding(3000, 'x');  // several pages per save, so a torn copy would show
  std::thread game([&] {
    for (int i = 1; !stop; ++i) {
      store.SetInt("A", i);
      store.SetString("PAD", padding + std::to_string(i));
      store.SetInt("B", i);
      store.Save();
      store.Flush();  // counted once it is in the file the copies read
      saves = i;
    }
  });
  while (saves < 10) std::this_thread::yield();
  double clock = kMidnight;
  for (int i = 0; i < 20; ++i) {
    // At least one more save since the last copy, however the threads are scheduled.
    const int before = saves;
    while (saves == before) std::this_thread::yield();
    engine::Clock::Set(clock += 1);
    ASSERT_TRUE(backups.TakeNow());
  }
  stop = true;
  game.join();
  ASSERT_GE(backups.Copies().size(), 15u) << "the store changed between most copies";
  EXPECT_NE(backups.Copies().front().entries.at("A"), backups.Copies().back().entries.at("A"));
  for (const StoreBackup::Copy& copy : backups.Copies()) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(copy.path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "ok");
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    const int32_t a = std::get<int32_t>(copy.entries.at("A"));
    EXPECT_EQ(std::get<int32_t>(copy.entries.at("B")), a) << copy.path;
    EXPECT_EQ(std::get<std::string>(copy.entries.at("PAD")), padding + std::to_string(a)) << copy.path;
    // A plain file: nothing beside it.
    EXPECT_FALSE(std::filesystem::exists(copy.path.string() + "-wal")) << copy.path;
  }
}

TEST_F(StoreBackupTest, StartListsSoundCopiesWithWhatTheyHoldAndSkipsTheRest) {
  {
    engine::SqliteStore store(File());
    store.SetString("RESTAURANT_NAME", "Diner");
    store.Save();
    ASSERT_TRUE(store.Flush());
    engine::Clock::Set(kMidnight);
    StoreBackup backups(File(), Folder());
    ASSERT_TRUE(backups.TakeNow());
  }
  store_test::WriteFile(StoreBackup::FileName(Folder(), kMidnight + kHour), "not a database at all, just noise....");
  const auto leftover = StoreBackup::FileName(Folder(), kMidnight + 2 * kHour).string() + ".tmp";
  store_test::WriteFile(leftover, "half a copy");
  store_test::WriteFile(Folder() / "notes.txt", "the player's own file");

  StoreBackup backups(File(), Folder());
  backups.Start(false);
  backups.WaitIdle();
  ASSERT_EQ(backups.Copies().size(), 1u);
  EXPECT_EQ(backups.Copies()[0].utcSeconds, kMidnight);
  EXPECT_EQ(std::get<std::string>(backups.Copies()[0].entries.at("RESTAURANT_NAME")), "Diner");
  EXPECT_FALSE(std::filesystem::exists(leftover));
  EXPECT_TRUE(std::filesystem::exists(Folder() / "notes.txt"));
  EXPECT_TRUE(std::filesystem::exists(StoreBackup::FileName(Folder(), kMidnight + kHour))) << "left for the player";
}

TEST_F(StoreBackupTest, NoSaveFileYetIsNothingToCopy) {
  StoreBackup backups(File(), Folder());
  std::string error;
  EXPECT_TRUE(backups.TakeNow(&error)) << error;
  EXPECT_TRUE(backups.Copies().empty());
}

}  // namespace
