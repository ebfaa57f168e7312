// The fast-forward simulator's frame on each restaurant of the content (the argument counts them
// through the city list; the slowest one is the busiest): the real game scene on an in-memory save,
// in the state the autoplayer leaves a finished restaurant in (every dish at its top level, every
// upgrade bought, its staff hired and its customers in), with the autoplayer looking at it every
// frame as in a run. Target: 10,000 times real time at a 60 Hz step, that is 600,000 frames of 1/60 s
// per wall second: at most 1.7 µs per frame ("x_real_time" is the speed reached; "floor_x_real_time"
// the speed of the bare movement of its characters alone, timed in the same run: on a loaded machine
// read the ratio of the two).
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <chrono>
#include <string>

#include "bench/BareMovement.h"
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
  CALLGRIND_START_INSTRUMENTATION;
  for (auto _ : state) {
    b.Frame(look);
    ++frames;
  }
  CALLGRIND_STOP_INSTRUMENTATION;
  // The floor in the same run: the bare movement of the restaurant's characters for as many frames.
  bench::BareMovement floor(b.customers + b.staff);
  const auto t0 = std::chrono::steady_clock::now();
  for (int64_t i = 0; i < frames; ++i) {
    floor.Frame(kFrame);
    benchmark::DoNotOptimize(floor.Data());
    benchmark::ClobberMemory();
  }
  const double floorSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  state.SetLabel(b.name);
  state.counters["floor_x_real_time"] = floorSeconds > 0 ? static_cast<double>(frames) * kFrame / floorSeconds : 0.0;
  state.counters["customers"] = b.customers;
  state.counters["x_real_time"] = benchmark::Counter(static_cast<double>(frames) * kFrame, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimulatorFrame)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
// The same, a fixed 3,000 frames, for instruction counts on a noisy machine:
//   valgrind --tool=callgrind --instr-atstart=no build/benchmarks --benchmark_filter=BM_SimulatorFrameCounted/4
void BM_SimulatorFrameCounted(benchmark::State& state) { BM_SimulatorFrame(state); }
BENCHMARK(BM_SimulatorFrameCounted)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
