#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {
bool g_fixed = false;
double g_seconds = 0.0;
}  // namespace

double Clock::UtcNowSeconds() {
  if (g_fixed) return g_seconds;
  using namespace std::chrono;
  const auto ticks = duration_cast<duration<long long, std::ratio<1, 10'000'000>>>(
                         system_clock::now().time_since_epoch())
                         .count();
  return static_cast<double>(ticks) / 1e7;
}

void Clock::Set(double seconds) {
  g_fixed = true;
  g_seconds = seconds;
}

void Clock::Advance(double seconds) {
  if (!g_fixed) Set(UtcNowSeconds());
  g_seconds += seconds;
}

void Clock::UseSystemClock() { g_fixed = false; }
bool Clock::IsFixed() { return g_fixed; }

std::string Clock::FileStamp(double utcSeconds) {
  const std::time_t t = static_cast<std::time_t>(std::floor(utcSeconds));
  std::tm tm{};
  gmtime_r(&t, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &tm);
  return stamp;
}

}  // namespace engine
