#pragma once
// What the store benchmarks share: a temporary folder for the save file (removed afterwards), a store
// filled like a played game's, and the per-call percentiles they report.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <utility>
#include <string>
#include <vector>

#include "engine/store/SqliteStore.h"

namespace bench {

class BenchDir {
 public:
  // `prefix`: the start of the folder's name in the temporary directory.
  explicit BenchDir(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~BenchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  BenchDir(const BenchDir&) = delete;
  BenchDir& operator=(const BenchDir&) = delete;
  std::filesystem::path File() const { return path_ / "save.db"; }

 private:
  std::filesystem::path path_;
};

// A store that already holds a realistic save on disk: dish levels, upgrade flags, vault levels. The
// store's writer is idle when it returns (a process forked next finds no commit under way).
inline void FillLikeAGame(engine::SqliteStore& store) {
  for (int i = 0; i < 13; ++i) store.SetInt("LEVEL_DISH_" + std::to_string(i), i * 7);
  for (int i = 0; i < 120; ++i) store.SetInt("IS_UPGRADE_Upgrade" + std::to_string(i), i % 2);
  for (int i = 0; i < 11; ++i) store.SetInt("LEVEL_VAULT_Vault" + std::to_string(i), i);
  store.Save();
  store.Flush();
}

// Of the calls over 1 ms, how many waited (the calling thread blocked: a lock, the disk: a voluntary
// context switch) and how many were preempted (the scheduler gave the core away: common on a loaded
// machine, no fault of the code). Time each call between Start() and Stop().
class SlowCalls {
 public:
  void Start() {
    before_ = Switches();
    start_ = std::chrono::steady_clock::now();
  }
  // The call's time in microseconds.
  double Stop() {
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start_).count();
    if (us > 1000.0) {
      const auto after = Switches();
      waited_ += after.first > before_.first ? 1 : 0;
      preempted_ += after.second > before_.second ? 1 : 0;
    }
    return us;
  }
  void Report(benchmark::State& state) const {
    state.counters["over_1ms_waited"] = static_cast<double>(waited_);
    state.counters["over_1ms_preempted"] = static_cast<double>(preempted_);
  }

 private:
  static std::pair<long, long> Switches() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return {usage.ru_nvcsw, usage.ru_nivcsw};
  }
  std::pair<long, long> before_;
  std::chrono::steady_clock::time_point start_;
  int64_t waited_ = 0, preempted_ = 0;
};

// p50, p99, max and the number over 1 ms of the measured calls (in microseconds) as counters; sorts
// `micros`.
inline void ReportPercentiles(benchmark::State& state, std::vector<double>& micros) {
  if (micros.empty()) return;
  std::sort(micros.begin(), micros.end());
  state.counters["p50_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[micros.size() * 99 / 100];
  state.counters["max_us"] = micros.back();
  state.counters["over_1ms"] =
      static_cast<double>(micros.end() - std::upper_bound(micros.begin(), micros.end(), 1000.0));
}

}  // namespace bench
