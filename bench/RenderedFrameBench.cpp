// The frame a player's device runs: the real game scene in the busiest restaurant of a city (the
// argument), finished and full of customers, characters posed, drawn to the headless renderer. Each
// frame is timed on its own, so the spread shows beside the mean: p50, p99, p99.9 and max per frame in
// µs. Targets: median at most 15 µs, p99.9 at most twice the median (nothing that can wait lands
// inside one frame). The same percentiles of the frame's own CPU time on its thread (*_cpu_us) leave
// out the time the thread waited for a core, which the wall figures carry on a loaded machine.
//
// On a shared, noisy machine count instructions instead: only the timed frames are instrumented, so
//   valgrind --tool=callgrind --instr-atstart=no build/benchmarks --benchmark_filter=BM_RenderedFrameCounted/0
// gives the instructions of its 300 frames (callgrind_annotate lists the functions that spend them).
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "bench/FinishedRestaurant.h"
#include "engine/core/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace {

// The restaurant of `city` with the most characters at work once finished (ties: more dishes).
int BusiestOf(const CitySO& cities, int city) {
  const auto& list = cities.Cities()[static_cast<size_t>(city)].Restaurants();
  int best = -1, bestCount = -1;
  size_t bestDishes = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    const RestaurantSO* r = list[i];
    if (!r) continue;
    const int count = 1 + bench::UpgradeSum(*r, UpgradeEnum::CUSTOMER) + bench::UpgradeSum(*r, UpgradeEnum::STAFF) +
                      bench::UpgradeSum(*r, UpgradeEnum::CHEF);
    if (count > bestCount || (count == bestCount && r->Dishes().size() > bestDishes)) {
      best = static_cast<int>(i);
      bestCount = count;
      bestDishes = r->Dishes().size();
    }
  }
  return best;
}

double ThreadMicros() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) * 1e-3;
}

double Percentile(std::vector<double>& sorted, double q) {
  if (sorted.empty()) return 0.0;
  const auto at = static_cast<size_t>(q * static_cast<double>(sorted.size() - 1) + 0.5);
  return sorted[std::min(at, sorted.size() - 1)];
}

void BM_RenderedFrame(benchmark::State& state) {
  engine::SetLogThreshold(engine::LogLevel::Error);
  engine::Screen::Set(1080, 2400);  // a phone in portrait, 9:20
  bench::FinishedRestaurant b;
  engine::NullRenderer renderer(false);
  std::string error;
  if (!b.Load(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  const CitySO* cities = b.Cities();
  const int city = static_cast<int>(state.range(0));
  if (!cities || static_cast<size_t>(city) >= cities->Cities().size()) {
    state.SkipWithError("no such city in the content");
    return;
  }
  engine::RenderSystem::Install(b.w.Scene(), renderer);
  auto nothing = [](engine::Scene&) {};
  if (!b.Start(city, BusiestOf(*cities, city), true, error, nothing)) {
    state.SkipWithError(error.empty() ? "the restaurant did not start" : error.c_str());
    return;
  }
  std::vector<double> micros, cpu;
  micros.reserve(1 << 21);
  cpu.reserve(1 << 21);
  CALLGRIND_START_INSTRUMENTATION;
  for (auto _ : state) {
    const double c0 = ThreadMicros();
    const auto t0 = std::chrono::steady_clock::now();
    b.Frame(nothing);
    const auto t1 = std::chrono::steady_clock::now();
    const double c1 = ThreadMicros();
    if (micros.size() < micros.capacity()) {
      micros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
      cpu.push_back(c1 - c0);
    }
  }
  CALLGRIND_STOP_INSTRUMENTATION;
  std::sort(micros.begin(), micros.end());
  std::sort(cpu.begin(), cpu.end());
  state.SetLabel(b.name);
  state.counters["customers"] = b.customers;
  state.counters["staff"] = b.staff;
  state.counters["items"] = static_cast<double>(renderer.ItemCount());
  state.counters["p50_us"] = Percentile(micros, 0.5);
  state.counters["p99_us"] = Percentile(micros, 0.99);
  state.counters["p999_us"] = Percentile(micros, 0.999);
  state.counters["max_us"] = micros.empty() ? 0.0 : micros.back();
  state.counters["p50_cpu_us"] = Percentile(cpu, 0.5);
  state.counters["p99_cpu_us"] = Percentile(cpu, 0.99);
  state.counters["p999_cpu_us"] = Percentile(cpu, 0.999);
  state.counters["max_cpu_us"] = cpu.empty() ? 0.0 : cpu.back();
}
BENCHMARK(BM_RenderedFrame)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond)->MinTime(3.0);
// The same, a fixed 300 frames, for instruction counts.
void BM_RenderedFrameCounted(benchmark::State& state) { BM_RenderedFrame(state); }
BENCHMARK(BM_RenderedFrameCounted)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace
