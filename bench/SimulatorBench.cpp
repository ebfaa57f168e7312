// The fast-forward simulator's frame on each restaurant of the content (the argument counts them
// through the city list; the slowest one is the busiest): the real game scene on an in-memory save,
// in the state the autoplayer leaves a finished restaurant in (every dish at its top level, every
// upgrade bought, its staff hired and its customers in), with the autoplayer looking at it every
// frame as in a run. Target: 2,000 times real time at a 60 Hz step, that is 120,000 frames of 1/60 s
// per wall second: at most 8.3 µs per frame ("x_real_time" is the speed reached).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/FinishedRestaurant.h"
#include "engine/core/Log.h"
#include "game/autoplayer/Autoplayer.h"

namespace {

constexpr double kFrame = bench::FinishedRestaurant::kFrame;

// `which` counts the restaurants of every city in order; false with an empty `error` past the end.
bool StartNth(bench::FinishedRestaurant& r, Autoplayer& player, int which, std::string& error) {
  if (!r.Load(error)) return false;
  const CitySO* cities = r.Cities();
  int seen = 0;
  for (size_t c = 0; cities && c < cities->Cities().size(); ++c)
    for (size_t i = 0; i < cities->Cities()[c].Restaurants().size(); ++i)
      if (seen++ == which)
        return r.Start(static_cast<int>(c), static_cast<int>(i), false, error,
                       [&player](engine::Scene& s) { player.BeforeFrame(s); });
  return false;
}

void BM_SimulatorFrame(benchmark::State& state) {
  engine::SetLogThreshold(engine::LogLevel::Error);
  bench::FinishedRestaurant b;
  Autoplayer player;
  std::string error;
  if (!StartNth(b, player, static_cast<int>(state.range(0)), error)) {
    state.SkipWithError(error.empty() ? "no such restaurant in the content" : error.c_str());
    return;
  }
  auto look = [&player](engine::Scene& s) { player.BeforeFrame(s); };
  int64_t frames = 0;
  for (auto _ : state) {
    b.Frame(look);
    ++frames;
  }
  state.SetLabel(b.name);
  state.counters["customers"] = b.customers;
  state.counters["x_real_time"] =
      benchmark::Counter(static_cast<double>(frames) * kFrame, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimulatorFrame)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
