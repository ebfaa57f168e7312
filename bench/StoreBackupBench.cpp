// What a backup costs the frame. The host calls StoreBackup::Update and Poll once a frame and the game
// saves on every gold change; the copy itself runs on the backup's worker. Each iteration is one
// frame's store work (a gold save, Update, Poll) while the worker copies the save back to back, so
// the copy's read transaction, its checkpoint interplay and the hand-over of results are all inside
// the measured time. Compare with BM_FrameStoreWorkNoBackup. Reports p50/p99/max per frame and the
// copies taken during the run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/BenchStore.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/StoreBackup.h"
#include "game/data/Prefs.h"

namespace {

template <class Frame>
void MeasureFrames(benchmark::State& state, Frame&& frame) {
  std::vector<double> micros;
  micros.reserve(1 << 16);
  bench::SlowCalls slow;
  for (auto _ : state) {
    slow.Start();
    frame();
    micros.push_back(slow.Stop());
  }
  slow.Report(state);
  bench::ReportPercentiles(state, micros);
}

void BM_FrameStoreWorkNoBackup(benchmark::State& state) {
  bench::BenchDir dir("snack-bench");
  engine::SqliteStore store(dir.File());
  bench::FillLikeAGame(store);
  engine::KeyValueStore::SetCurrent(&store);
  double gold = 6;
  MeasureFrames(state, [&] {
    gold = gold * 1.0001 + 17.25;
    Prefs::SetGold(gold);
  });
  engine::KeyValueStore::SetCurrent(nullptr);
}
BENCHMARK(BM_FrameStoreWorkNoBackup)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_FrameStoreWorkWhileBackingUp(benchmark::State& state) {
  engine::SetLogThreshold(engine::LogLevel::Warning);
  bench::BenchDir dir("snack-bench");
  engine::SqliteStore store(dir.File());
  bench::FillLikeAGame(store);
  engine::KeyValueStore::SetCurrent(&store);
  // Every frame asks for a copy (an hour of play per frame): the worker never rests, and the many
  // copies rotate through the five places.
  engine::StoreBackup backups(dir.File(), dir.File().parent_path() / "backups", {.intervalSeconds = 1.0});
  backups.Start(false);
  double clock = 1798027200.0;
  double gold = 6;
  int copies = 0;
  size_t lastNewest = 0;
  MeasureFrames(state, [&] {
    gold = gold * 1.0001 + 17.25;
    Prefs::SetGold(gold);
    engine::Clock::Set(clock += 1.0);
    backups.Update(1.0);
    backups.Poll();
    const size_t newest = backups.Copies().empty() ? 0 : static_cast<size_t>(backups.Copies().front().utcSeconds);
    copies += newest != lastNewest ? 1 : 0;
    lastNewest = newest;
  });
  backups.WaitIdle();
  engine::KeyValueStore::SetCurrent(nullptr);
  engine::Clock::UseSystemClock();
  engine::SetLogThreshold(engine::LogLevel::Info);
  state.counters["copies"] = copies;
}
BENCHMARK(BM_FrameStoreWorkWhileBackingUp)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

// One copy of a played game's save on the worker, start to finish (the time the worker is busy).
void BM_BackupCopyTime(benchmark::State& state) {
  engine::SetLogThreshold(engine::LogLevel::Warning);
  bench::BenchDir dir("snack-bench");
  engine::SqliteStore store(dir.File());
  bench::FillLikeAGame(store);
  engine::StoreBackup backups(dir.File(), dir.File().parent_path() / "backups");
  double clock = 1798027200.0;
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    store.SetInt("LEVEL_DISH_0", ++round);  // a change, so the copy is kept
    store.Save();
    store.Flush();  // in the file the copy reads
    engine::Clock::Set(clock += 1.0);
    state.ResumeTiming();
    backups.TakeNow();
  }
  engine::Clock::UseSystemClock();
  engine::SetLogThreshold(engine::LogLevel::Info);
}
BENCHMARK(BM_BackupCopyTime)->Unit(benchmark::kMicrosecond);

}  // namespace
