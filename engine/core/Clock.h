#pragma once
// The UTC clock: the only place that reads the wall clock. Tests and simulations set it by hand.
#include <string>

namespace engine {

class Clock {
 public:
  // Seconds since 1970-01-01 00:00:00 UTC, with the fraction (100 ns resolution).
  static double UtcNowSeconds();

  // Freezes the clock at `seconds` since the epoch; it then moves only through Advance or another Set.
  static void Set(double seconds);
  static void Advance(double seconds);
  // Back to the system clock.
  static void UseSystemClock();
  static bool IsFixed();

  // `utcSeconds` as a compact UTC stamp for file names, "20261231T195500Z" (the fraction dropped).
  static std::string FileStamp(double utcSeconds);
};

}  // namespace engine
