// Saving on the main thread: the game saves on every gold change, so one Prefs set-and-save must stay
// far below a frame. Target: median <= 50 us, with no fsync on the calling thread (checkpoints, which
// sync, run on the store's worker). Reports p50/p99/max per call as counters.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/BenchStore.h"
#include "engine/store/SqliteStore.h"
#include "game/data/Prefs.h"

namespace {

void BM_PrefsSetGoldAndSave(benchmark::State& state) {
  bench::BenchDir dir("snack-bench");
  engine::SqliteStore store(dir.File());
  bench::FillLikeAGame(store);
  engine::KeyValueStore::SetCurrent(&store);
  std::vector<double> micros;
  micros.reserve(1 << 16);
  double gold = 6;
  for (auto _ : state) {
    gold = gold * 1.0001 + 17.25;
    const auto start = std::chrono::steady_clock::now();
    Prefs::SetGold(gold);
    const auto end = std::chrono::steady_clock::now();
    micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }
  engine::KeyValueStore::SetCurrent(nullptr);
  state.counters["checkpoints"] = store.CheckpointCount();
  bench::ReportPercentiles(state, micros);
}
BENCHMARK(BM_PrefsSetGoldAndSave)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Renovation writes a burst: every dish level and upgrade flag of the restaurant left, one save each.
void BM_SaveTwentyChangedKeys(benchmark::State& state) {
  bench::BenchDir dir("snack-bench");
  engine::SqliteStore store(dir.File());
  bench::FillLikeAGame(store);
  int round = 0;
  for (auto _ : state) {
    ++round;
    for (int i = 0; i < 20; ++i) store.SetInt("IS_UPGRADE_Upgrade" + std::to_string(i), round + i);
    store.Save();
  }
}
BENCHMARK(BM_SaveTwentyChangedKeys)->Unit(benchmark::kMicrosecond);

void BM_StoreGetInt(benchmark::State& state) {
  bench::BenchDir dir("snack-bench");
  engine::SqliteStore store(dir.File());
  bench::FillLikeAGame(store);
  for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("IS_UPGRADE_Upgrade57", 0));
}
BENCHMARK(BM_StoreGetInt);

}  // namespace
