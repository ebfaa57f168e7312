// A store file that cannot be used is renamed aside with its bytes intact, the log says where it went,
// and a fresh store takes its place.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <random>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/store/DamagedStoreFile.h"
#include "engine/store/SqliteStore.h"
#include "tests/engine/store/TempDir.h"

using engine::SqliteStore;
using store_test::ReadFile;
using store_test::WriteFile;

namespace {

// The seed fixes the sequence std::mt19937 yields, so each call with the same arguments returns
// the same bytes and a failing case fails again on the next run. The mask keeps the low 8 bits of
// each 32-bit draw.
std::string RandomBytes(size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::string bytes(n, '\0');
  for (char& c : bytes) c = static_cast<char>(rng() & 0xff);
  return bytes;
}

// A real store file with enough entries to span many pages, closed (log folded in).
void MakeValidStore(const std::filesystem::path& file) {
  SqliteStore store(file);
  // 400 values of 200 bytes come to 80,000 bytes, at least twenty pages of 4096. The cases that
  // overwrite a page at a fixed offset or cut the file in half rely on that length.
  for (int i = 0; i < 400; ++i)
    store.SetString("key" + std::to_string(i), std::string(200, static_cast<char>('a' + i % 26)));
  store.Save();
}

// One way to spoil a store. The function gets the path the store will open and has to leave a file
// there; the name becomes part of the test's name.
struct Damage {
  const char* name;
  std::function<void(const std::filesystem::path&)> apply;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Damage. Failure messages then show the name instead of the object's raw bytes.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

// A new fixture is built for each case, so no damaged file is seen by another case. Members are
// initialised in declaration order, and the file path is built from the directory, so the
// directory has to stay first.
class DamagedStoreTest : public ::testing::TestWithParam<Damage> {
 protected:
  store_test::TempDir dir;
  std::filesystem::path file = dir / "save.db";
};

TEST_P(DamagedStoreTest, IsMovedAsideLoggedAndReplacedByAFreshStore) {
  GetParam().apply(file);
  // Read before the store opens the path, as this is the only copy to compare the set-aside file
  // with.
  const std::string damagedBytes = ReadFile(file);

  // Capturing starts before the store is built, because the damage is found while the constructor
  // runs.
  engine::LogCapture log;
  std::filesystem::path aside;
  {
    SqliteStore store(file);
    aside = store.MovedAsidePath();
    ASSERT_FALSE(aside.empty()) << "damage not detected";
    EXPECT_TRUE(store.IsPersistent());
    // MakeValidStore writes key1, so for the truncated and overwritten files this shows that the
    // fresh store took over no old entries.
    EXPECT_FALSE(store.HasKey("key1"));
    store.SetInt("fresh", 1);
    store.Save();
  }
  EXPECT_EQ(aside.parent_path(), file.parent_path());
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  EXPECT_EQ(aside.filename().string().rfind("save.db.damaged-", 0), 0u) << aside;
  ASSERT_TRUE(std::filesystem::exists(aside));
  EXPECT_EQ(ReadFile(aside), damagedBytes) << "the set-aside file keeps the old bytes";
  EXPECT_TRUE(log.Contains("moved it to '" + aside.string() + "'"));

  SqliteStore reopened(file);
  EXPECT_TRUE(reopened.MovedAsidePath().empty()) << "the fresh file is healthy";
  EXPECT_EQ(reopened.GetInt("fresh", 0), 1);
}

// The last argument turns each name into a test name suffix, so names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Files, DamagedStoreTest,
                         ::testing::Values(Damage{"RandomBytes",
                                                  [](const auto& f) { WriteFile(f, RandomBytes(8192, 7)); }},
                                           Damage{"TextFile", [](const auto& f) { WriteFile(f, "GOLD=123\nGEM=4\n"); }},
                                           Damage{"TruncatedToHalf",
                                                  [](const auto& f) {
                                                    MakeValidStore(f);
                                                    // The header page survives the cut, but it records
                                                    // more pages than the file still has.
                                                    std::filesystem::resize_file(f, std::filesystem::file_size(f) / 2);
                                                  }},
                                           Damage{"TruncatedInsideTheHeader",
                                                  [](const auto& f) {
                                                    MakeValidStore(f);
                                                    // SQLite's header is 100 bytes long. Cutting at 60
                                                    // keeps the signature at its start and loses the
                                                    // rest.
                                                    std::filesystem::resize_file(f, 60);
                                                  }},
                                           Damage{"PageOverwritten",
                                                  [](const auto& f) {
                                                    MakeValidStore(f);
                                                    std::string bytes = ReadFile(f);
                                                    const std::string noise = RandomBytes(4096, 11);
                                                    // Overwrites bytes 12288 to 16383, the fourth page.
                                                    // The length and the header stay as they were, so
                                                    // the damage shows only when the pages themselves
                                                    // are examined.
                                                    bytes.replace(4096 * 3, 4096, noise);
                                                    WriteFile(f, bytes);
                                                  }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DamagedStore, AFolderInPlaceOfTheFileIsMovedAsideToo) {
  store_test::TempDir dir;
  const auto file = dir / "save.db";
  std::filesystem::create_directory(file);
  WriteFile(file / "inside.txt", "kept");
  SqliteStore store(file);
  ASSERT_FALSE(store.MovedAsidePath().empty());
  EXPECT_EQ(ReadFile(store.MovedAsidePath() / "inside.txt"), "kept");
  store.SetInt("a", 1);
  store.Save();
  EXPECT_TRUE(std::filesystem::is_regular_file(file));
}

TEST(DamagedStore, ALeftoverLogTravelsWithTheDamagedFileAndNeverMeetsTheFreshOne) {
  store_test::TempDir dir;
  const auto file = dir / "save.db";
  WriteFile(file, RandomBytes(4096, 3));
  // SQLite names the write-ahead log after the database with "-wal" added, so a log left under
  // this name would be taken as belonging to whatever database is created there next.
  WriteFile(dir / "save.db-wal", "stale log");
  SqliteStore store(file);
  const auto aside = store.MovedAsidePath();
  ASSERT_FALSE(aside.empty());
  EXPECT_EQ(ReadFile(aside.string() + "-wal"), "stale log");
  store.SetInt("a", 1);
  store.Save();
  // Compares contents, not existence, because the open store may have a log of its own under this
  // name.
  EXPECT_NE(ReadFile(dir / "save.db-wal"), "stale log");
}

TEST(DamagedStore, ADamagedDatabaseAndItsLogAreSetAsideByteForByte) {
  store_test::TempDir dir;
  const auto file = dir / "save.db";
  MakeValidStore(file);
  // A writer that died: its last commits are only in the log.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  // Closing the last connection normally copies the log into the database and deletes it.
  // Switching that off leaves the log on disk, as a crash would.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_exec(db, "PRAGMA journal_mode=WAL; UPDATE entries SET value = 'in the log' WHERE key = 'key1'", nullptr,
               nullptr, nullptr);
  sqlite3_close(db);
  std::string bytes = ReadFile(file);
  // Integer division lands the noise on a page boundary near the middle: 102,400 bytes give 25
  // pages, 25 / 2 = 12, and 12 * 4096 = 49,152.
  bytes.replace(bytes.size() / 4096 / 2 * 4096, 4096, RandomBytes(4096, 5));  // a page the log does not cover
  WriteFile(file, bytes);
  const std::string log = ReadFile(dir / "save.db-wal");
  ASSERT_FALSE(log.empty());

  SqliteStore store(file);
  const auto aside = store.MovedAsidePath();
  ASSERT_FALSE(aside.empty());
  EXPECT_EQ(ReadFile(aside), bytes) << "checking the file must not change it";
  EXPECT_EQ(ReadFile(aside.string() + "-wal"), log);
}

TEST(DamagedStoreFile, AsideNamesCarryTheUtcTimeAndNeverReuseAName) {
  store_test::TempDir dir;
  const auto file = dir / "save.db";
  const double t = 1766471880.75;  // 2025-12-23 06:38:00.75 UTC
  const auto first = engine::DamagedStoreFile::AsideName(file, t);
  EXPECT_EQ(first.filename(), "save.db.damaged-20251223T063800Z");
  // Creating the file is what makes the name taken; the next call for the same time has to add a
  // number.
  WriteFile(first, "x");
  EXPECT_EQ(engine::DamagedStoreFile::AsideName(file, t).filename(), "save.db.damaged-20251223T063800Z-2");
  WriteFile(dir / "save.db.damaged-20251223T063800Z-2", "x");
  EXPECT_EQ(engine::DamagedStoreFile::AsideName(file, t).filename(), "save.db.damaged-20251223T063800Z-3");
}

TEST(DamagedStoreFile, TwoDamagedFilesInTheSameSecondAreBothKept) {
  store_test::TempDir dir;
  const auto file = dir / "save.db";
  // With the clock held still, both moves start from the same timestamped name, which forces the
  // second one to pick another.
  engine::Clock::Set(1766471880.0);
  WriteFile(file, "first");
  std::string error;
  const auto a = engine::DamagedStoreFile::MoveAside(file, &error);
  WriteFile(file, "second");
  const auto b = engine::DamagedStoreFile::MoveAside(file, &error);
  // Restored before the assertions, since a failing ASSERT returns at once and would leave the
  // clock frozen for later tests.
  engine::Clock::UseSystemClock();
  ASSERT_FALSE(a.empty());
  ASSERT_FALSE(b.empty());
  EXPECT_EQ(ReadFile(a), "first");
  EXPECT_EQ(ReadFile(b), "second");
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(DamagedStoreFile, AFileThatCannotBeRenamedIsReportedNotLost) {
  store_test::TempDir dir;
  std::string error;
  const auto aside = engine::DamagedStoreFile::MoveAside(dir / "absent.db", &error);
  EXPECT_TRUE(aside.empty());
  EXPECT_NE(error.find("absent.db"), std::string::npos) << error;
}

}  // namespace

namespace {

// A second copy of the game holding the file locked must not cost the player it: the file is left
// where it is, untouched, and this copy runs without saving.
TEST(StoreInUse, FileLockedByAnotherProcessIsLeftInPlaceAndThisStoreRunsInMemory) {
  store_test::TempDir dir;
  const std::filesystem::path file = dir / "save.db";
  {
    SqliteStore store(file);
    store.SetInt("GEM", 42);
    store.Save();
  }
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // The transaction is left open, so the lock lasts for the whole life of the store below. The
  // inserted row is never committed; the later rollback drops it.
  ASSERT_EQ(sqlite3_exec(other,
                         "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                         "INSERT OR REPLACE INTO entries(key, kind, value) VALUES('lock', 0, 1);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  {
    engine::LogCapture log;
    SqliteStore::Options options;
    // The lock is not released inside this block, so a longer timeout would only make the test
    // slower.
    options.busyTimeoutMs = 50;
    SqliteStore store(file, options);
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(store.MovedAsidePath().empty());
    EXPECT_EQ(store.CurrentState(), SqliteStore::State::InUse) << store.Problem();
    EXPECT_EQ(store.GetInt("GEM", 0), 42) << "read from the file it may not write";
    EXPECT_TRUE(log.Contains("locked by another program"));
    store.SetInt("GEM", 1);  // kept in memory only
    store.Save();
  }
  sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // Looks through the whole folder, so a renamed file is caught whatever the rest of its name is.
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
    EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
  SqliteStore reopened(file);
  EXPECT_EQ(reopened.GetInt("GEM", 0), 42);
}

}  // namespace

namespace {

// Damage found while the game plays (another program broke the file's schema): the writer sets the
// file aside, writes everything saved so far to a fresh one, and the store plays on saving; nothing
// saved before or after is lost, and the owner learns where the old file went.
TEST(DamagedWhilePlaying, TheFileIsSetAsideAndEverySavedValueGoesToAFreshOne) {
  store_test::TempDir dir;
  const auto file = dir / "save.db";
  engine::LogCapture log;
  SqliteStore store(file);
  for (int i = 0; i < 50; ++i) store.SetInt("k" + std::to_string(i), i);
  store.Save();
  ASSERT_TRUE(store.Flush());

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // With writable_schema on, the stored table definition can be replaced by text that does not
  // parse. Changing schema_version makes the store's open connection drop its cached schema and
  // read the broken one; otherwise it could go on using the cached copy.
  ASSERT_EQ(sqlite3_exec(other,
                         "PRAGMA writable_schema=ON;"
                         "UPDATE sqlite_master SET sql='CREATE TABLE entries(' WHERE name='entries';"
                         "PRAGMA schema_version=1000;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK)
      << sqlite3_errmsg(other);
  sqlite3_close(other);

  // One value changed and one key deleted after the damage: the fresh file must hold the current
  // entries, so k7 is 700 and k8 is absent, while the other keys come from the earlier save.
  store.SetInt("k7", 700);
  store.DeleteKey("k8");
  store.Save();
  EXPECT_TRUE(store.Flush());
  ASSERT_FALSE(store.MovedAsidePath().empty()) << "the damage was not found";
  EXPECT_TRUE(std::filesystem::exists(store.MovedAsidePath()));
  EXPECT_TRUE(log.Contains("moved it to '" + store.MovedAsidePath().string() + "'"));
  EXPECT_EQ(store.CurrentState(), SqliteStore::State::Saving);
  // A further save after the switch shows that the store goes on writing to the new file.
  store.SetInt("after", 1);
  store.Save();
  ASSERT_TRUE(store.Flush());
  const engine::StoreMap expected = store.Entries();

  SqliteStore reader(file);  // a second copy: what is on disk now
  EXPECT_TRUE(reader.MovedAsidePath().empty()) << "the fresh file is sound";
  EXPECT_EQ(reader.Entries(), expected);
  EXPECT_EQ(reader.GetInt("k7", 0), 700);
  EXPECT_FALSE(reader.HasKey("k8"));
}

}  // namespace
