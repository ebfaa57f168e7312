/*
 * Checks numeric and text command-line values strictly and wraps the checks as CLI11 validators.
 * ReadWhole and ReadReal do the work: each fills the error with what was expected and what was
 * given before looking at the text, then clears it once the value has passed. The validators run
 * these readers, drop the value and return the error, since CLI11 takes an empty string as
 * acceptance. No state is kept between calls.
 */
#include "game/app/FlagCheck.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/core/FloatChars.h"

namespace {

// The value as the message shows it: quoted, and cut when it is long.
std::string Shown(std::string_view text) {
  if (text.empty()) return "an empty value";
  constexpr size_t kLongest = 40;
  if (text.size() <= kLongest) return "\"" + std::string(text) + "\"";
  // The length given is that of the whole text in bytes, not of the 40 shown.
  return "\"" + std::string(text.substr(0, kLongest)) + "...\" (" + std::to_string(text.size()) + " characters)";
}

std::string NumberText(double v) {
  char buffer[32];
  const auto [end, ec] = engine::FloatChars::Shortest(buffer, buffer + sizeof buffer, v);
  return ec == std::errc() ? std::string(buffer, end) : std::to_string(v);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Plain decimal: an optional '-', digits with at most one '.', an optional exponent of digits. No
// sign '+', no spaces, no hexadecimal, no words such as "nan" or "inf".
bool IsPlainDecimal(std::string_view t) {
  size_t i = 0;
  if (i < t.size() && t[i] == '-') ++i;
  size_t digits = 0;
  bool point = false;
  for (; i < t.size() && (IsDigit(t[i]) || t[i] == '.'); ++i) {
    if (t[i] == '.') {
      if (point) return false;
      point = true;
    } else {
      ++digits;
    }
  }
  // Digits are counted on both sides of the point together, so "5." and ".5" pass while "." and
  // "-" do not.
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    size_t exponent = 0;
    for (; i < t.size() && IsDigit(t[i]); ++i) ++exponent;
    if (exponent == 0) return false;
  }
  // Anything left over fails: "1.5x" stops at index 3 of 4.
  return i == t.size();
}

}  // namespace

std::optional<std::string> FlagCheck::ReadWhole(std::string_view text, int64_t min, uint64_t max, std::string& error) {
  const std::string expected = "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max);
  error = expected + ", got " + Shown(text);
  const bool negative = !text.empty() && text.front() == '-';
  const std::string_view digits = negative ? text.substr(1) : text;
  // A leading zero is refused: CLI11 would read "010" as octal 8.
  if (digits.empty() || (digits.size() > 1 && digits.front() == '0')) return std::nullopt;
  for (char c : digits)
    if (!IsDigit(c)) return std::nullopt;
  uint64_t magnitude = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;  // past 64 bits
  // "-0" skips this branch and comes back as "0" when the range includes it.
  if (negative && magnitude != 0) {
    // -magnitude >= min, written without overflowing: magnitude <= -min.
    if (min >= 0 || magnitude - 1 > static_cast<uint64_t>(-(min + 1))) return std::nullopt;
    error.clear();
    return "-" + std::to_string(magnitude);
  }
  // The min > 0 test must come before the cast, which would turn a negative min into a huge
  // unsigned number and refuse nearly everything.
  if (magnitude > max || (min > 0 && magnitude < static_cast<uint64_t>(min))) return std::nullopt;
  error.clear();
  return std::to_string(magnitude);
}

std::optional<double> FlagCheck::ReadReal(std::string_view text, double min, double max, bool minExcluded,
                                          std::string& error) {
  error = std::string("expected a number ") + (minExcluded ? "above " : "from ") + NumberText(min) + " to " +
          NumberText(max) + ", got " + Shown(text);
  if (!IsPlainDecimal(text)) return std::nullopt;
  double value = 0;
  const auto [end, ec] = engine::FloatChars::Parse(text.data(), text.data() + text.size(), value);
  // The shape check lets "1e999" through, so a value too large for a double has to be stopped
  // here.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  if (value > max || value < min || (minExcluded && value == min)) return std::nullopt;
  error.clear();
  return value;
}

CLI::Validator FlagCheck::Whole(int64_t min, uint64_t max) {
  return CLI::Validator(
      [min, max](std::string& text) {
        std::string error;
        ReadWhole(text, min, max, error);
        return error;
      },
      "INT " + std::to_string(min) + ".." + std::to_string(max));
}

namespace {
CLI::Validator RealValidator(double min, double max, bool minExcluded) {
  return CLI::Validator(
      [min, max, minExcluded](std::string& text) {
        std::string error;
        FlagCheck::ReadReal(text, min, max, minExcluded, error);
        return error;
      },
      std::string("NUMBER ") + (minExcluded ? ">" : "") + NumberText(min) + ".." + NumberText(max));
}
}  // namespace

CLI::Validator FlagCheck::Real(double min, double max) { return RealValidator(min, max, false); }

// The floor itself is refused: with a floor of 0, both "0" and "-0" fail, as the two compare
// equal.
CLI::Validator FlagCheck::RealAbove(double floor, double max) { return RealValidator(floor, max, true); }

CLI::Validator FlagCheck::NotEmpty(std::string what) {
  return CLI::Validator(
      [what](std::string& text) { return text.empty() ? "expected " + what + ", got an empty value" : std::string(); },
      "");
}
