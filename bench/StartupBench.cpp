// Start-up to the first frame: every content file loaded and checked, the game scene built and its
// first frame run, on an in-memory save. Beside it, the floor measured in the same run: reading every
// content file and parsing the JSON ones, which no start-up can skip. Target: at most twice the floor.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "tests/game/GameTestWorld.h"

namespace {

const std::string kContent = std::string(SNACK_SOURCE_DIR) + "/content";

void BM_StartupToFirstFrame(benchmark::State& state) {
  engine::SetLogThreshold(engine::LogLevel::Error);
  for (auto _ : state) {
    GameTestWorld w;
    if (!w.LoadFolder(kContent) || !w.Finish() || !w.StartScene("Game")) {
      state.SkipWithError(("content: " + w.Error()).c_str());
      return;
    }
    w.Run(1);
    state.PauseTiming();  // tearing the scene down is not start-up
    w.scene.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_ContentParseFloor(benchmark::State& state) {
  for (auto _ : state) {
    size_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kContent)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      bytes += text.size();
      if (entry.path().extension() == ".json") benchmark::DoNotOptimize(nlohmann::json::parse(text, nullptr, false));
    }
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_ContentParseFloor)->Unit(benchmark::kMillisecond);

}  // namespace
