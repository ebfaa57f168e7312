// Saving on the main thread: the game saves on every gold change, so one Prefs set-and-save must stay
// far below a frame. Target: median <= 50 us, with no fsync on the calling thread (checkpoints, which
// sync, run on the store's worker). Reports p50/p99/max per call as counters.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/SqliteStore.h"
#include "game/data/Prefs.h"

namespace {

class BenchDir {
 public:
  BenchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "snack-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~BenchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::filesystem::path File() const { return path_ / "save.db"; }

 private:
  std::filesystem::path path_;
};

void ReportPercentiles(benchmark::State& state, std::vector<double>& micros) {
  if (micros.empty()) return;
  std::sort(micros.begin(), micros.end());
  state.counters["p50_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[micros.size() * 99 / 100];
  state.counters["max_us"] = micros.back();
}

// A store that already holds a realistic save: dish levels, upgrades, vault levels.
void FillLikeAGame(engine::SqliteStore& store) {
  for (int i = 0; i < 13; ++i) store.SetInt("LEVEL_DISH_" + std::to_string(i), i * 7);
  for (int i = 0; i < 120; ++i) store.SetInt("IS_UPGRADE_Upgrade" + std::to_string(i), i % 2);
  for (int i = 0; i < 11; ++i) store.SetInt("LEVEL_VAULT_Vault" + std::to_string(i), i);
  store.Save();
}

void BM_PrefsSetGoldAndSave(benchmark::State& state) {
  BenchDir dir;
  engine::SqliteStore store(dir.File());
  FillLikeAGame(store);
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
  ReportPercentiles(state, micros);
}
BENCHMARK(BM_PrefsSetGoldAndSave)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Renovation writes a burst: every dish level and upgrade flag of the restaurant left, one save each.
void BM_SaveTwentyChangedKeys(benchmark::State& state) {
  BenchDir dir;
  engine::SqliteStore store(dir.File());
  FillLikeAGame(store);
  int round = 0;
  for (auto _ : state) {
    ++round;
    for (int i = 0; i < 20; ++i) store.SetInt("IS_UPGRADE_Upgrade" + std::to_string(i), round + i);
    store.Save();
  }
}
BENCHMARK(BM_SaveTwentyChangedKeys)->Unit(benchmark::kMicrosecond);

void BM_StoreGetInt(benchmark::State& state) {
  BenchDir dir;
  engine::SqliteStore store(dir.File());
  FillLikeAGame(store);
  for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("IS_UPGRADE_Upgrade57", 0));
}
BENCHMARK(BM_StoreGetInt);

}  // namespace
