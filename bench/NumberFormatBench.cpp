// NumberFormat.Format runs for every visible amount on every change. Target: at most twice the floor
// beside it, std::to_chars (shortest form) of the same values into a buffer, measured in the same run.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <random>
#include <vector>

#include "game/data/NumberFormat.h"
#include "game/data/NumberText.h"

namespace {

std::vector<double> Amounts(double minExponent, double maxExponent) {
  std::mt19937 rng(12345);
  std::uniform_real_distribution<double> exponent(minExponent, maxExponent);
  std::vector<double> values(4096);
  for (double& v : values) v = std::pow(10.0, exponent(rng));
  return values;
}

void RunFormat(benchmark::State& state, const std::vector<double>& values) {
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(NumberFormat::Format(values[i]));
    i = (i + 1) & (values.size() - 1);
  }
  state.SetItemsProcessed(state.iterations());
}

// Every magnitude from 1 to 10^248, with fractional mantissas.
void BM_FormatAllMagnitudes(benchmark::State& state) { RunFormat(state, Amounts(0, 248)); }
BENCHMARK(BM_FormatAllMagnitudes);

// What a counter shows in the first hours: up to the trillions.
void BM_FormatEarlyGame(benchmark::State& state) { RunFormat(state, Amounts(0, 13)); }
BENCHMARK(BM_FormatEarlyGame);

// Below 1000 every amount goes through the general 15-digit text.
void BM_FormatBelowAThousand(benchmark::State& state) { RunFormat(state, Amounts(-2, 3)); }
BENCHMARK(BM_FormatBelowAThousand);

// The floor: the standard library's shortest text of the same amounts.
void RunToChars(benchmark::State& state, const std::vector<double>& values) {
  size_t i = 0;
  char buffer[32];
  for (auto _ : state) {
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, values[i]);
    benchmark::DoNotOptimize(result.ptr);
    benchmark::DoNotOptimize(buffer);
    i = (i + 1) & (values.size() - 1);
  }
  state.SetItemsProcessed(state.iterations());
}
void BM_ToCharsAllMagnitudes(benchmark::State& state) { RunToChars(state, Amounts(0, 248)); }
BENCHMARK(BM_ToCharsAllMagnitudes);
void BM_ToCharsEarlyGame(benchmark::State& state) { RunToChars(state, Amounts(0, 13)); }
BENCHMARK(BM_ToCharsEarlyGame);

void BM_DoubleDefaultText(benchmark::State& state) {
  const auto values = Amounts(-5, 30);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(NumberText::Double(values[i]));
    i = (i + 1) & (values.size() - 1);
  }
}
BENCHMARK(BM_DoubleDefaultText);

}  // namespace
