#include "game/data/TimeUtils.h"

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

std::string TimeUtils::ConvertTime(int time) {
  const int t = time % 3600;  // C++ keeps the sign of the dividend, as the format needs
  std::string text;
  AppendTwoDigits(text, t / 60);
  text += ':';
  AppendTwoDigits(text, t % 60);
  return text;
}

std::string TimeUtils::ConvertTimeOffline(int minute) {
  std::string text;
  if (minute >= 60) text += std::to_string(minute / 60) + "h";
  if (minute % 60 > 0) text += std::to_string(minute % 60) + "m";
  return text;
}
