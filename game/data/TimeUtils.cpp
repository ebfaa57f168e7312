/*
 * Reads the current time relative to timeStart and turns time spans into short texts, with a
 * separate layout for each use.
 */
#include "game/data/TimeUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/core/Clock.h"

namespace {
// The "00" custom numeric format: at least two digits, the sign in front.
void AppendTwoDigits(std::string& out, int value) {
  if (value < 0) out += '-';
  const std::string digits = std::to_string(std::abs(value));
  if (digits.size() < 2) out += '0';
  out += digits;
}
}  // namespace

double TimeUtils::GetCurrentTimeSecond() { return engine::Clock::UtcNowSeconds() - timeStart; }

// Whole hours are dropped: 3725 gives "02:05". Each part carries its own sign, so -5 gives
// "00:-05".
std::string TimeUtils::ConvertTime(int time) {
  const int t = time % 3600;  // C++ keeps the sign of the dividend, as the format needs
  std::string text;
  AppendTwoDigits(text, t / 60);
  text += ':';
  AppendTwoDigits(text, t % 60);
  return text;
}

// Parts that are zero are left out: 125 gives "2h5m", 60 gives "1h" and 0 gives an empty text.
std::string TimeUtils::ConvertTimeOffline(int minute) {
  std::string text;
  if (minute >= 60) text += std::to_string(minute / 60) + "h";
  if (minute % 60 > 0) text += std::to_string(minute % 60) + "m";
  return text;
}

// Shows the two largest units, so 3725 gives "1h 02m". The negated test also sends NaN to "0s",
// and the cap keeps the cast within int64_t, even for infinity.
std::string TimeUtils::ConvertDuration(double seconds) {
  if (!(seconds >= 1)) return "0s";
  const auto whole = static_cast<int64_t>(std::min(std::floor(seconds), 9.0e15));
  const int64_t days = whole / 86400, hours = whole / 3600 % 24, minutes = whole / 60 % 60, secs = whole % 60;
  auto two = [](int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  if (days > 0) return std::to_string(days) + "d " + std::to_string(hours) + "h";
  if (hours > 0) return std::to_string(hours) + "h " + two(minutes) + "m";
  if (minutes > 0) return std::to_string(minutes) + "m " + two(secs) + "s";
  return std::to_string(secs) + "s";
}
