// A gold change as the game makes one on every served dish and collected tip: the rounding, the save
// of the whole store on the main thread, and the event to ten subscribers (the counters, the dish
// markers, the upgrade checks). Target: at most 60 us per change. Reports p50/p99/max as counters.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/BenchStore.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/store/SqliteStore.h"
#include "game/economy/GoldCtrl.h"

namespace {

void BM_GoldChangeWithSaveAndTenSubscribers(benchmark::State& state) {
  bench::BenchDir dir("snack-economy-bench");
  engine::SqliteStore store(dir.File());
  bench::FillLikeAGame(store);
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

  bench::ReportPercentiles(state, micros);
  state.counters["checkpoints"] = store.CheckpointCount();
}
BENCHMARK(BM_GoldChangeWithSaveAndTenSubscribers)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
