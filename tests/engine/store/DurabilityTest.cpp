// A child process saves as fast as it can, in bursts each ended by a Flush(), and reports every save
// the store says is on disk (DurableSequence(), or a Flush() that returned true); it is killed with
// SIGKILL at random moments. After every kill the file must be intact and hold every reported save,
// as one consistent state: the saves up to some point, each whole, in order (the writes of a save are
// all there or none are).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <variant>

#include "engine/store/SqliteStore.h"
#include "tests/engine/store/TempDir.h"

namespace {

constexpr int kSlots = 32;
using Value = std::variant<int32_t, float, std::string>;
using Model = std::map<std::string, Value>;

std::string Slot(int s) { return "slot" + std::to_string(s); }

// Step j of the writer; the same function builds the expected state, so no state is shared.
template <class Set, class Delete>
void Step(int j, Set&& set, Delete&& erase) {
  switch (j % 3) {
    case 0: set(Slot(j % kSlots), Value(int32_t{j * 3})); break;
    case 1: set(Slot(j % kSlots), Value(static_cast<float>(j) * 0.5f)); break;
    // Appended: GCC 12 at -O3 falsely warns (-Wrestrict) on "literal" + std::string&&.
    default: set(Slot(j % kSlots), Value(std::string("v").append(std::to_string(j)))); break;
  }
  if (j % 10 == 9) erase(Slot((j * 7) % kSlots));
  if (j % 50 == 0) set("blob", Value(std::string(static_cast<size_t>(j % 3000), 'b')));
  set("last", Value(int32_t{j}));
}

Model Expected(int last) {
  Model m;
  for (int j = 0; j <= last; ++j) {
    Step(
        j, [&](const std::string& k, Value v) { m[k] = std::move(v); }, [&](const std::string& k) { m.erase(k); });
  }
  return m;
}

constexpr int kBurst = 64;

[[noreturn]] void RunWriter(const std::filesystem::path& file, int reportFd) {
  engine::SqliteStore store(file, engine::SqliteStore::Options{.checkpointPages = 8});
  // Every step changes "last", so the store's save number n is step first + n - 1.
  const int first = store.GetInt("last", -1) + 1;
  uint64_t reported = 0;
  for (int j = first;; ++j) {
    Step(
        j,
        [&](const std::string& k, const Value& v) {
          if (const auto* i = std::get_if<int32_t>(&v))
            store.SetInt(k, *i);
          else if (const auto* f = std::get_if<float>(&v))
            store.SetFloat(k, *f);
          else
            store.SetString(k, std::get<std::string>(v));
        },
        [&](const std::string& k) { store.DeleteKey(k); });
    store.Save();
    uint64_t durable = store.DurableSequence();
    if (j % kBurst == kBurst - 1 && store.Flush()) durable = store.SaveSequence();
    if (durable > reported) {
      reported = durable;
      const int step = first + static_cast<int>(durable) - 1;
      if (write(reportFd, &step, sizeof step) != sizeof step) _exit(3);
    }
  }
}

std::string IntegrityCheck(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  std::string result = "cannot open";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
      result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close_v2(db);
  return result;
}

// Runs the writer until `delay` has passed, kills it, and returns the last step it reported (or -1).
int RunAndKill(const std::filesystem::path& file, std::chrono::microseconds delay) {
  int fds[2];
  if (pipe(fds) != 0) return -2;
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    RunWriter(file, fds[1]);
  }
  close(fds[1]);
  int last = -1;
  std::string pending;
  auto drain = [&](int timeoutMs) {
    pollfd p{fds[0], POLLIN, 0};
    if (poll(&p, 1, timeoutMs) <= 0) return false;
    char buf[4096];
    const ssize_t n = read(fds[0], buf, sizeof buf);
    if (n <= 0) return false;
    pending.append(buf, static_cast<size_t>(n));
    while (pending.size() >= sizeof(int)) {
      std::memcpy(&last, pending.data(), sizeof(int));
      pending.erase(0, sizeof(int));
    }
    return true;
  };
  const auto deadline = std::chrono::steady_clock::now() + delay;
  while (std::chrono::steady_clock::now() < deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    drain(static_cast<int>(left.count()));
  }
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  while (drain(0)) {
  }
  close(fds[0]);
  return last;
}

TEST(StoreDurability, EverySaveReportedBeforeAKillIsThereAndTheFileIsIntact) {
  store_test::TempDir dir;
  const auto file = dir / "save.db";
  const unsigned seed = std::random_device{}();
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> delayUs(0, 40000);
  SCOPED_TRACE("seed " + std::to_string(seed));

  int committed = -1;  // the writer's state after the previous round
  int64_t reportedSaves = 0, foundSaves = 0;
  for (int round = 0; round < 50; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const int reported = std::max(committed, RunAndKill(file, std::chrono::microseconds(delayUs(rng))));

    // A writer killed before it made the file (it takes the lock file first) acknowledged nothing.
    if (!std::filesystem::exists(file)) {
      ASSERT_EQ(reported, -1) << "saves were reported but no file was made";
      continue;
    }
    ASSERT_EQ(IntegrityCheck(file), "ok");
    engine::SqliteStore store(file);
    ASSERT_TRUE(store.MovedAsidePath().empty());
    const int last = store.GetInt("last", -1);
    // Saves in flight may have landed after the last report.
    ASSERT_GE(last, reported) << "a save reported on disk is missing";
    reportedSaves += reported - committed;
    foundSaves += last - committed;

    const Model expected = Expected(last);
    for (int s = 0; s < kSlots; ++s) {
      const auto it = expected.find(Slot(s));
      if (it == expected.end()) {
        EXPECT_FALSE(store.HasKey(Slot(s))) << Slot(s);
      } else if (const auto* i = std::get_if<int32_t>(&it->second)) {
        EXPECT_EQ(store.GetInt(Slot(s), -1), *i) << Slot(s);
      } else if (const auto* f = std::get_if<float>(&it->second)) {
        EXPECT_EQ(store.GetFloat(Slot(s), -1), *f) << Slot(s);
      } else {
        EXPECT_EQ(store.GetString(Slot(s), ""), std::get<std::string>(it->second)) << Slot(s);
      }
    }
    if (expected.count("blob")) {
      EXPECT_EQ(store.GetString("blob", "?"), std::get<std::string>(expected.at("blob")));
    }
    committed = last;
  }
  EXPECT_GT(committed, 200) << "the writer hardly ran; the rounds proved little";
  std::printf("StoreDurability: 50 kills, %lld saves reported on disk, %lld found (the rest were in flight)\n",
              static_cast<long long>(reportedSaves), static_cast<long long>(foundSaves));
}

}  // namespace
