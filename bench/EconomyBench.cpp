// A gold change as the game makes one on every served dish and collected tip: the rounding, the save
// of the whole store on the main thread, and the event to ten subscribers (the counters, the dish
// markers, the upgrade checks). Target: at most 60 us per change. Reports p50/p99/max as counters.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/store/SqliteStore.h"
#include "game/economy/GoldCtrl.h"

namespace {

class BenchDir {
 public:
  BenchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "snack-economy-bench-XXXXXX").string();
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

void BM_GoldChangeWithSaveAndTenSubscribers(benchmark::State& state) {
  BenchDir dir;
  engine::SqliteStore store(dir.File());
  // A store shaped like a played game's: dish levels, upgrade flags, vault levels.
  for (int i = 0; i < 13; ++i) store.SetInt("LEVEL_DISH_" + std::to_string(i), i * 7);
  for (int i = 0; i < 120; ++i) store.SetInt("IS_UPGRADE_Upgrade" + std::to_string(i), i % 2);
  for (int i = 0; i < 11; ++i) store.SetInt("LEVEL_VAULT_Vault" + std::to_string(i), i);
  store.Save();
  engine::KeyValueStore::SetCurrent(&store);

  engine::Scene scene;
  GoldCtrl* gold = scene.CreateObject("Gold")->AddComponent<GoldCtrl>();
  // Each subscriber does what a dish marker does: compare the total with a cost, toggle a flag.
  std::vector<engine::ScopedConnection> subscribers;
  std::vector<char> shown(10, 0);
  for (int i = 0; i < 10; ++i)
    subscribers.emplace_back(GoldCtrl::OnGoldChanged.Subscribe(
        [&shown, i, cost = 50.0 * (i + 1)](double total) { shown[static_cast<size_t>(i)] = total >= cost; }));

  std::vector<double> micros;
  micros.reserve(1 << 16);
  double sign = 1.0;
  for (auto _ : state) {
    sign = -sign;  // earn and spend in turn, so the amount stays in the same range
    const auto start = std::chrono::steady_clock::now();
    gold->GoldValueChange(sign * 37.5);
    const auto end = std::chrono::steady_clock::now();
    micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }
  benchmark::DoNotOptimize(shown.data());
  subscribers.clear();
  engine::KeyValueStore::SetCurrent(nullptr);

  std::sort(micros.begin(), micros.end());
  if (!micros.empty()) {
    state.counters["p50_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["max_us"] = micros.back();
  }
  state.counters["checkpoints"] = store.CheckpointCount();
}
BENCHMARK(BM_GoldChangeWithSaveAndTenSubscribers)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
