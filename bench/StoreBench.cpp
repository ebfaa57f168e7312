// Saving on the main thread: the game saves on every gold change, so one Prefs set-and-save must stay
// far below a frame. A save hands its changes to the store's writer thread and returns: no SQLite and
// no disk on the calling thread. Target: no save over 1 ms, in bursts and with the file locked by
// another process. Reports p50/p99/max per call as counters, and of the saves over 1 ms how many
// waited (the saving thread blocked: a lock, the disk) and how many were preempted (the machine's
// scheduler gave the core to another process: no fault of the store, common on a loaded machine).
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "bench/BenchStore.h"
#include "engine/store/SqliteStore.h"
#include "game/data/Prefs.h"

namespace {

// Sets a growing gold amount once per iteration, each set saved at once, and returns each set's time in
// microseconds; `afterEach` runs after every set, outside the timed part. Counts the saves over 1 ms
// that waited or were preempted.
template <class AfterEach>
std::vector<double> TimeGoldSaves(benchmark::State& state, AfterEach afterEach) {
  std::vector<double> micros;
  micros.reserve(1 << 16);
  double gold = 6;
  bench::SlowCalls slow;
  for (auto _ : state) {
    gold = gold * 1.0001 + 17.25;
    slow.Start();
    Prefs::SetGold(gold);
    micros.push_back(slow.Stop());
    afterEach();
  }
  slow.Report(state);
  return micros;
}

// After the timed saves: how long until all of them are on disk, and how many transactions the writer
// made of them (a burst merges into few).
void ReportWriter(benchmark::State& state, engine::SqliteStore& store) {
  const auto start = std::chrono::steady_clock::now();
  store.Flush(std::chrono::seconds(30));
  state.counters["final_flush_us"] =
      std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  state.counters["checkpoints"] = store.CheckpointCount();
  state.counters["commits"] = static_cast<double>(store.CommitCount());
}

// Back to back, this is a burst that outruns any disk: the worst save (max_us) is the figure to watch
// (the aim is 1 ms). largest_log_kb is the log's size at its largest; largest_backlog the most saves
// handed over and not yet on disk at once.
void BM_PrefsSetGoldAndSave(benchmark::State& state) {
  bench::BenchDir dir("snack-bench");
  engine::SqliteStore store(dir.File());
  bench::FillLikeAGame(store);
  engine::KeyValueStore::SetCurrent(&store);
  uintmax_t largestLog = 0;
  uint64_t largestBacklog = 0;
  int64_t saves = 0;
  std::filesystem::path log = dir.File();
  log += "-wal";
  std::vector<double> micros = TimeGoldSaves(state, [&] {
    largestBacklog = std::max(largestBacklog, store.SaveSequence() - store.DurableSequence());
    if (++saves % 64 == 0) {
      std::error_code ec;
      largestLog = std::max(largestLog, std::filesystem::file_size(log, ec));
    }
  });
  engine::KeyValueStore::SetCurrent(nullptr);
  ReportWriter(state, store);
  state.counters["largest_backlog"] = static_cast<double>(largestBacklog);
  state.counters["largest_log_kb"] = static_cast<double>(largestLog / 1024);
  bench::ReportPercentiles(state, micros);
}
// The "max" row is the worst of the five runs for every counter.
BENCHMARK(BM_PrefsSetGoldAndSave)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });

// The game's own bursts: a frame's saves back to back (a renovation writes some twenty keys, one save
// each; here 300 gold saves), then the rest of a 16 ms frame. Every save must return within 1 ms
// (max_us), while the writer commits, checkpoints and starts the log over.
void BM_SaveBurstsBetweenFrames(benchmark::State& state) {
  bench::BenchDir dir("snack-bench");
  engine::SqliteStore store(dir.File());
  bench::FillLikeAGame(store);
  engine::KeyValueStore::SetCurrent(&store);
  int64_t saves = 0;
  std::vector<double> micros = TimeGoldSaves(state, [&] {
    if (++saves % 300 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(16));
  });
  engine::KeyValueStore::SetCurrent(nullptr);
  ReportWriter(state, store);
  bench::ReportPercentiles(state, micros);
}
BENCHMARK(BM_SaveBurstsBetweenFrames)->Unit(benchmark::kMicrosecond)->Iterations(60000);

// Renovation writes a burst: every dish level and upgrade flag of the restaurant left, one save each;
// timed to the disk (Flush), the time a save of twenty keys takes to land.
void BM_SaveTwentyChangedKeys(benchmark::State& state) {
  bench::BenchDir dir("snack-bench");
  engine::SqliteStore store(dir.File());
  bench::FillLikeAGame(store);
  int round = 0;
  for (auto _ : state) {
    ++round;
    for (int i = 0; i < 20; ++i) store.SetInt("IS_UPGRADE_Upgrade" + std::to_string(i), round + i);
    store.Save();
    store.Flush();
  }
}
BENCHMARK(BM_SaveTwentyChangedKeys)->Unit(benchmark::kMicrosecond);

// Another process holds a lock on the save while the game plays: a write transaction (another program
// writing), or a read transaction kept open (another program reading, which stops checkpoints from
// emptying the log). Every save must still return within a frame's budget of 1 ms: a locked file
// fails the writer's commit at once and it tries again. Reports per-call p50/p99/max and how many
// saves were not on disk when the timed ones ended (all, while another process writes).
class LockHolder {
 public:
  LockHolder(const std::filesystem::path& file, const char* sql) {
    int ready[2];
    if (pipe(ready) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      sqlite3* db = nullptr;
      sqlite3_open(file.c_str(), &db);
      char ok = sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK ? 'y' : 'n';
      if (write(ready[1], &ok, 1) != 1) _exit(1);
      for (;;) pause();
    }
    char ok = 0;
    held_ = read(ready[0], &ok, 1) == 1 && ok == 'y';
    close(ready[0]);
    close(ready[1]);
  }
  ~LockHolder() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  bool Held() const { return held_; }

 private:
  pid_t pid_ = -1;
  bool held_ = false;
};

void SaveWithALockHeldElsewhere(benchmark::State& state, const char* sql) {
  bench::BenchDir dir("snack-bench");
  engine::SqliteStore store(dir.File());
  bench::FillLikeAGame(store);
  engine::KeyValueStore::SetCurrent(&store);
  LockHolder holder(dir.File(), sql);
  if (!holder.Held()) state.SkipWithError("the other process could not take its lock");
  std::vector<double> micros = TimeGoldSaves(state, [] {});
  engine::KeyValueStore::SetCurrent(nullptr);
  state.counters["saves_not_on_disk"] = static_cast<double>(store.SaveSequence() - store.DurableSequence());
  bench::ReportPercentiles(state, micros);
}
void BM_SaveWhileAnotherProcessWrites(benchmark::State& state) { SaveWithALockHeldElsewhere(state, "BEGIN IMMEDIATE"); }
BENCHMARK(BM_SaveWhileAnotherProcessWrites)->Unit(benchmark::kMicrosecond)->Iterations(3000);
void BM_SaveWhileAnotherProcessReads(benchmark::State& state) {
  SaveWithALockHeldElsewhere(state, "BEGIN; SELECT count(*) FROM entries");
}
BENCHMARK(BM_SaveWhileAnotherProcessReads)->Unit(benchmark::kMicrosecond)->Iterations(20000);

void BM_StoreGetInt(benchmark::State& state) {
  bench::BenchDir dir("snack-bench");
  engine::SqliteStore store(dir.File());
  bench::FillLikeAGame(store);
  for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("IS_UPGRADE_Upgrade57", 0));
}
BENCHMARK(BM_StoreGetInt);

}  // namespace
