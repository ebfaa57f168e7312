// The fast-forward simulator's frame on each restaurant of the content (the argument counts them
// through the city list; the slowest one is the busiest): the real game scene on an in-memory save,
// in the state the autoplayer leaves a finished restaurant in (every dish at its top level, every
// upgrade bought, its staff hired and its customers in), with the autoplayer looking at it every
// frame as in a run. Target: 2,000 times real time at a 60 Hz step, that is 120,000 frames of 1/60 s
// per wall second: at most 8.3 µs per frame ("x_real_time" is the speed reached).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Log.h"
#include "game/app/Autoplayer.h"
#include "game/data/CitySO.h"
#include "game/data/Prefs.h"
#include "game/data/RestaurantSO.h"
#include "game/data/Upgrade.h"
#include "game/data/UpgradeSO.h"
#include "tests/game/GameTestWorld.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

int CustomersInCirculation(const RestaurantSO& r) {
  int n = 1;
  if (r.Upgrade())
    for (const auto& u : r.Upgrade()->Upgrades())
      if (u && u->UpgradeEnum() == UpgradeEnum::CUSTOMER) n += u->Value();
  return n;
}

class FinishedRestaurant {
 public:
  // `which` counts the restaurants of every city in order; false with an empty `error` past the end.
  bool Build(int which, std::string& error) {
    if (!w.LoadFolder(std::string(SNACK_SOURCE_DIR) + "/content") || !w.Finish()) {
      error = "content: " + w.Error();
      return false;
    }
    const CitySO* cities = w.assets.Find<CitySO>("Cities");
    const RestaurantSO* chosen = nullptr;
    int city = 0, index = 0, seen = 0;
    for (size_t c = 0; cities && c < cities->Cities().size() && !chosen; ++c) {
      const auto& list = cities->Cities()[c].Restaurants();
      for (size_t i = 0; i < list.size() && !chosen; ++i)
        if (seen++ == which) {
          chosen = list[i];
          city = static_cast<int>(c);
          index = static_cast<int>(i);
        }
    }
    if (!chosen) return false;
    name = chosen->RestaurantName();
    // The saved game of a player who has just finished that restaurant.
    Prefs::SetCity(city);
    Prefs::SetRestaurant(index);
    Prefs::SetRestaurantName(chosen->RestaurantName());
    Prefs::OpenRestaurant(chosen->RestaurantName());
    Prefs::SetIsTutorialUpgrade(true);
    Prefs::SetIsTutorialVault(true);
    Prefs::SetGold(1000.0);
    for (const Dish& d : chosen->Dishes()) Prefs::SetLevelDish(d.DishType(), chosen->DishMaxLevel() - 1);
    if (chosen->Upgrade()) {
      const auto& upgrades = chosen->Upgrade()->Upgrades();
      for (size_t i = 0; i < upgrades.size(); ++i)
        if (upgrades[i]) Prefs::SetUpgrade(upgrades[i]->Title() + std::to_string(i), true);
    }
    customers = CustomersInCirculation(*chosen);
    if (!w.StartScene("Game")) {
      error = "content: no game scene";
      return false;
    }
    w.scene->System<engine::AnimationSystem>().SetPosing(false);  // as the simulator runs
    // The player taps to play; then every customer comes in and every pool reaches its working size.
    Frames(static_cast<int64_t>(1800 / kFrame));
    return true;
  }

  void Frames(int64_t n) {
    for (int64_t i = 0; i < n; ++i) {
      w.scene->Step(kFrame);
      engine::Input::BeginFrame();
      engine::Clock::Advance(kFrame);
      player.BeforeFrame(*w.scene);
    }
  }

  GameTestWorld w;
  Autoplayer player;
  std::string name;
  int customers = 0;
};

void BM_SimulatorFrame(benchmark::State& state) {
  engine::SetLogThreshold(engine::LogLevel::Error);
  FinishedRestaurant b;
  std::string error;
  if (!b.Build(static_cast<int>(state.range(0)), error)) {
    state.SkipWithError(error.empty() ? "no such restaurant in the content" : error.c_str());
    return;
  }
  int64_t frames = 0;
  for (auto _ : state) {
    b.Frames(1);
    ++frames;
  }
  state.SetLabel(b.name);
  state.counters["customers"] = b.customers;
  state.counters["x_real_time"] =
      benchmark::Counter(static_cast<double>(frames) * kFrame, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimulatorFrame)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
