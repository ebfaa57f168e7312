// The benchmarks' main: every class that content names is registered before any benchmark runs, as the
// host does before it loads content.
#include <benchmark/benchmark.h>

#include "game/app/GameTypes.h"

int main(int argc, char** argv) {
  RegisterGameTypes();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
