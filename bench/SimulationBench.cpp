// One frame of a full restaurant in the headless host: 30 customers, 12 staff (6 chefs, 6 order
// takers), passers-by, rings and bubbles running, the saved state in SQLite as in the host. Targets:
// at most 30 µs per frame on the build machine, and no heap allocation per frame once the pools are
// warm (the "allocs_per_frame" counter; "gold_changes_per_frame" shows how often the store is written,
// since every gold change saves it). Beside it, the floor of that frame: the bare movement of as many
// characters (a step towards the next corner of their walk, nothing else), measured in the same binary
// so that a loaded machine reads as a ratio. Target: the full frame at most 15 times the floor.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <valgrind/callgrind.h>

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BareMovement.h"
#include "engine/core/Log.h"
#include "engine/store/SqliteStore.h"
#include "game/core/CustomerCtrl.h"
#include "game/core/RestaurantCtrl.h"
#include "game/data/DishType.h"
#include "game/data/Prefs.h"
#include "game/data/Upgrade.h"
#include "game/economy/GoldCtrl.h"
#include "game/presentation/TapToPlayButton.h"
#include "tests/game/GameTestWorld.h"

// Counted at malloc by the engine services' benchmark file (one replacement per program).
size_t BenchHeapAllocations();

namespace {

constexpr double kFrame = 1.0 / 60.0;

class FullRestaurant {
 public:
  // The saved state of the host (SQLite, in a fresh folder), as every gold change saves it.
  FullRestaurant()
      : folder(std::filesystem::temp_directory_path() /
               ("snack-simbench-" + std::to_string(static_cast<long long>(::getpid())))),
        store((std::filesystem::create_directories(folder), folder / "save.db")) {
    engine::KeyValueStore::SetCurrent(&store);
  }
  ~FullRestaurant() {
    w.scene.reset();
    engine::KeyValueStore::SetCurrent(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  bool Build() {
    const std::string root = SNACK_SOURCE_DIR;
    if (!w.LoadFolder(root + "/content") || !w.LoadFolder(root + "/tests/content/simulation")) return false;
    Prefs::SetCity(2);  // "Simhall": 36 seats, 6 counters, 4 dishes of 3 machines each
    Prefs::SetRestaurant(0);
    Prefs::OpenRestaurant("SimHall");
    for (DishType d : {DishType::Burger, DishType::Coffee, DishType::Pizza, DishType::Soda}) Prefs::SetLevelDish(d, 49);
    if (!w.StartScene("SimGame")) return false;
    w.Run(1);
    RestaurantCtrl* r = RestaurantCtrl::Instance();
    if (!r) return false;
    for (int i = 0; i < 5; ++i) {
      r->SpawnStaffByUpgradeEnum(UpgradeEnum::CHEF);
      r->SpawnStaffByUpgradeEnum(UpgradeEnum::STAFF);
    }
    Upgrade more;
    more.SetUpgradeEnum(UpgradeEnum::CUSTOMER);
    more.SetValue(29);
    r->UpgradeHandle(more);
    TapToPlayButton::OnLoadingDone.Raise();
    // 30 customers come in one per second; then let every pool and buffer reach its working size.
    w.RunSeconds(1800, kFrame);
    return true;
  }
  size_t Customers() {
    std::vector<CustomerCtrl*> all;
    w.Scene().FindObjectsOfType<CustomerCtrl>(all, false);
    return all.size();
  }
  GameTestWorld w;
  std::filesystem::path folder;
  engine::SqliteStore store;
};

void BM_FullRestaurantFrame(benchmark::State& state) {
  engine::SetLogThreshold(engine::LogLevel::Error);
  FullRestaurant f;
  if (!f.Build()) {
    state.SkipWithError(("content: " + f.w.Error()).c_str());
    return;
  }
  const double goldBefore = GoldCtrl::Instance()->Value();
  int64_t goldChanges = 0;
  engine::ScopedConnection counting = GoldCtrl::OnGoldChanged.Subscribe([&](double) { ++goldChanges; });
  const size_t before = BenchHeapAllocations();
  int64_t frames = 0;
  CALLGRIND_START_INSTRUMENTATION;
  for (auto _ : state) {
    f.w.Scene().Step(kFrame);
    ++frames;
  }
  CALLGRIND_STOP_INSTRUMENTATION;
  const size_t allocations = BenchHeapAllocations() - before;
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames));
  state.counters["gold_changes_per_frame"] =
      benchmark::Counter(static_cast<double>(goldChanges) / static_cast<double>(frames));
  state.counters["customers"] = static_cast<double>(f.Customers());
  state.counters["gold_per_game_minute"] =
      (GoldCtrl::Instance()->Value() - goldBefore) / (static_cast<double>(frames) * kFrame / 60.0);
}
BENCHMARK(BM_FullRestaurantFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
// The same, a fixed 3,000 frames, for instruction counts on a noisy machine:
//   valgrind --tool=callgrind --instr-atstart=no build/benchmarks --benchmark_filter=BM_FullRestaurantFrameCounted
void BM_FullRestaurantFrameCounted(benchmark::State& state) { BM_FullRestaurantFrame(state); }
BENCHMARK(BM_FullRestaurantFrameCounted)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// 42 characters (30 customers and 12 staff) each moved one frame's step towards the next corner of a
// walk of four corners: the movement a frame cannot do without.
void BM_BareMovementFloor42(benchmark::State& state) {
  bench::BareMovement walkers(42);
  for (auto _ : state) {
    walkers.Frame(kFrame);
    benchmark::DoNotOptimize(walkers.Data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BareMovementFloor42)->Unit(benchmark::kMicrosecond);

}  // namespace
