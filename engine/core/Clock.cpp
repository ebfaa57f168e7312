/*
 * Serves UTC time from the system clock, or from a fixed value held in the current EngineContext.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/EngineContext.h"

namespace engine {
namespace {
EngineContext::ClockState& State() { return EngineContext::Current().ClockData(); }
}  // namespace

double Clock::UtcNowSeconds() {
  if (State().fixed) return State().seconds;
  using namespace std::chrono;
  // Whole 100 ns ticks: 1.25 s is 12,500,000 ticks, divided by 1e7 below.
  const auto ticks =
      duration_cast<duration<long long, std::ratio<1, 10'000'000>>>(system_clock::now().time_since_epoch()).count();
  return static_cast<double>(ticks) / 1e7;
}

void Clock::Set(double seconds) {
  State().fixed = true;
  State().seconds = seconds;
}

void Clock::Advance(double seconds) {
  // A running clock is first frozen at the present time, so Advance also stops it.
  if (!State().fixed) Set(UtcNowSeconds());
  State().seconds += seconds;
}

void Clock::UseSystemClock() { State().fixed = false; }
bool Clock::IsFixed() { return State().fixed; }

std::string Clock::FileStamp(double utcSeconds) {
  // floor keeps times before 1970 right: -0.5 becomes -1, where a bare cast gives 0.
  const std::time_t t = static_cast<std::time_t>(std::floor(utcSeconds));
  std::tm tm{};
  gmtime_r(&t, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &tm);
  return stamp;
}

}  // namespace engine
