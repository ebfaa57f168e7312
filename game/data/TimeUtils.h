#pragma once
// The game's clock and its two short time texts.
#include <string>

class TimeUtils {
 public:
  // The epoch the game counts from: 1970-01-01 00:00:00 UTC, as seconds since the epoch.
  static constexpr double timeStart = 0.0;

  // Seconds from timeStart to now (UTC, with the fraction); read through engine::Clock, so tests and
  // simulations can set it.
  static double GetCurrentTimeSecond();

  // Minutes and seconds of `time` seconds, whole hours dropped, each at least two digits: 65 -> "01:05",
  // 3600 -> "00:00", 3725 -> "02:05". A negative count keeps its sign on each part ("-01:-05"); the game
  // never passes one.
  static std::string ConvertTime(int time);

  // Hours and minutes of `minute` minutes: 240 -> "4h", 95 -> "1h35m", 5 -> "5m", 0 -> "".
  static std::string ConvertTimeOffline(int minute);

  // A duration in its two largest units, whole seconds: 45 -> "45s", 725 -> "12m 05s",
  // 11220 -> "3h 07m", 187200 -> "2d 4h"; 0, negatives and NaN -> "0s".
  static std::string ConvertDuration(double seconds);
};
