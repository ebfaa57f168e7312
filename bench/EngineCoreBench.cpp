// Cost of the engine's frame loop: per active component per frame, with running sequences.
#include <benchmark/benchmark.h>

#include "engine/core/Scene.h"

namespace {

struct Ticker : engine::Component {
  int frames = 0;
  void OnFrame() override { ++frames; }
  engine::Sequence Loop() {
    for (;;) {
      co_await engine::NextFrame();
      ++frames;
      co_await engine::WaitSeconds(0.05);
    }
  }
};

// 1,000 components spread over 100 objects, 200 of them running an endless sequence.
void BM_FramePerComponent(benchmark::State& state) {
  const int components = static_cast<int>(state.range(0));
  const int sequences = static_cast<int>(state.range(1));
  engine::Scene scene;
  std::vector<Ticker*> tickers;
  for (int o = 0; o < components / 10; ++o) {
    engine::SceneObject* obj = scene.CreateObject("Obj");
    for (int c = 0; c < 10; ++c) tickers.push_back(obj->AddComponent<Ticker>());
  }
  for (int i = 0; i < sequences; ++i)
    tickers[static_cast<size_t>(i)]->StartSequence(tickers[static_cast<size_t>(i)]->Loop());
  scene.Step(1.0 / 60.0);  // first updates out of the way
  for (auto _ : state) scene.Step(1.0 / 60.0);
  // Seconds per component-frame (printed with an SI prefix: "25n" = 25 ns). Target: at most 50 ns.
  state.counters["per_component_frame"] =
      benchmark::Counter(components, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["sequences_running"] = static_cast<double>(scene.RunningSequenceCount());
}
BENCHMARK(BM_FramePerComponent)->Args({1000, 200})->Unit(benchmark::kMicrosecond);

}  // namespace
