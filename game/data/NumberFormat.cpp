#include "game/data/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "game/data/NumberText.h"
#include "game/data/Rounding.h"

namespace {
const std::array<std::string, NumberFormat::kSuffixCount>& BuildOnce() {
  static const std::array<std::string, NumberFormat::kSuffixCount> table = [] {
    std::array<std::string, NumberFormat::kSuffixCount> t{"", "K", "M", "B", "T"};
    for (int i = 5; i < NumberFormat::kSuffixCount; ++i) {
      const int j = i - 5;
      t[static_cast<size_t>(i)] = std::string{static_cast<char>('a' + j / 26), static_cast<char>('a' + j % 26)};
    }
    return t;
  }();
  return table;
}
// 1000^n for every suffix, each the double nearest to the exact power.
const std::array<double, NumberFormat::kSuffixCount>& Powers() {
  static const std::array<double, NumberFormat::kSuffixCount> table = [] {
    std::array<double, NumberFormat::kSuffixCount> t{};
    for (int i = 0; i < NumberFormat::kSuffixCount; ++i)
      t[static_cast<size_t>(i)] = std::strtod(("1e" + std::to_string(3 * i)).c_str(), nullptr);
    return t;
  }();
  return table;
}

bool Near(double x, double mark) { return std::abs(x - mark) <= mark * 1e-9; }

// The amount shown with the suffix (value / 1000^n, n as large as leaves it at least 1) in one division
// instead of one per suffix. Amounts are shown as the repeated division by 1000 gives them; the two
// differ by a few units in the last place, which changes the text only next to a rounding or suffix
// boundary: there (and for infinity or NaN) this declines and the caller divides step by step.
bool ScaleAtOnce(double value, int& n, double& shown) {
  if (!std::isfinite(value)) return false;
  const auto& powers = Powers();
  constexpr int kLast = NumberFormat::kSuffixCount - 1;
  n = std::min(kLast, ((std::ilogb(value) * 1233) >> 12) / 3);  // 1233 / 4096 is just over log10(2)
  while (n < kLast && value >= powers[static_cast<size_t>(n) + 1]) ++n;
  while (n > 0 && value < powers[static_cast<size_t>(n)]) --n;
  shown = value / powers[static_cast<size_t>(n)];
  if (Near(shown, 1.0) || Near(shown, 10.0) || Near(shown, 100.0) || Near(shown, 1000.0)) return false;
  const double digits = shown * (shown < 10.0 ? 100.0 : shown < 100.0 ? 10.0 : 1.0);
  return std::abs(digits - std::floor(digits) - 0.5) > 1e-6;
}

}  // namespace

const std::array<std::string, NumberFormat::kSuffixCount>& NumberFormat::Formats() { return BuildOnce(); }

namespace {
NumberFormat::Notation notation_ = NumberFormat::Notation::SUFFIXES;
}  // namespace

NumberFormat::Notation NumberFormat::CurrentNotation() { return notation_; }
void NumberFormat::SetNotation(Notation notation) { notation_ = notation; }

std::string NumberFormat::FormatScientific(double value) {
  const char separator = NumberText::DisplayDecimalSeparator();
  if (!(value >= 1000)) return NumberText::Double(value, separator);
  if (!std::isfinite(value)) return "\u221E";
  int exponent = static_cast<int>(std::floor(std::log10(value)));
  auto power = [](int e) { return std::strtod(("1e" + std::to_string(e)).c_str(), nullptr); };
  double mantissa = value / power(exponent);
  if (mantissa < 1.0) mantissa = value / power(--exponent);  // log10 a hair under a whole power
  if (mantissa >= 10.0) mantissa = value / power(++exponent);
  double hundredths = Rounding::HalfEven(mantissa * 100.0);
  if (hundredths >= 1000.0) {
    hundredths = 100.0;
    ++exponent;
  }
  return NumberText::Double(hundredths / 100.0, separator) + "e" + std::to_string(exponent);
}

std::string NumberFormat::Format(double value) {
  return notation_ == Notation::SCIENTIFIC ? FormatScientific(value) : FormatSuffixes(value);
}

std::string NumberFormat::FormatSuffixes(double value) {
  const char separator = NumberText::DisplayDecimalSeparator();
  // Written so that NaN takes this branch too.
  if (!(value >= 1000)) return NumberText::Double(value, separator);

  const auto& formats = BuildOnce();
  int n = 0;
  double shown = 0.0;
  if (ScaleAtOnce(value, n, shown)) {
    value = shown;
  } else {
    n = 0;
    while (value >= 1000 && n < kSuffixCount - 1) {
      value /= 1000;
      ++n;
    }
  }
  if (value >= 1000) return "\u221E";

  const double integerPart = std::trunc(value);
  const int decimals = integerPart <= 9 ? 2 : integerPart <= 99 ? 1 : 0;
  const double scale = decimals == 2 ? 100.0 : decimals == 1 ? 10.0 : 1.0;
  const double scaled = Rounding::HalfEven(value * scale);

  // scaled / scale has at most four digits, so its 15-digit default text is exactly those digits with
  // the point put back and trailing zeros dropped; writing them directly skips a general conversion.
  int units = static_cast<int>(scaled);
  int fraction = 0;
  int fractionDigits = decimals;
  if (decimals > 0) {
    const int divisor = decimals == 2 ? 100 : 10;
    fraction = units % divisor;
    units /= divisor;
    while (fractionDigits > 0 && fraction % 10 == 0) {
      fraction /= 10;
      --fractionDigits;
    }
  }
  char buf[16];
  size_t len = 0;
  char rev[8];
  int r = 0;
  do {
    rev[r++] = static_cast<char>('0' + units % 10);
    units /= 10;
  } while (units > 0);
  while (r > 0) buf[len++] = rev[--r];
  if (fractionDigits > 0) {
    buf[len++] = separator;
    if (fractionDigits == 2) buf[len++] = static_cast<char>('0' + fraction / 10);
    buf[len++] = static_cast<char>('0' + fraction % 10);
  }
  const std::string& suffix = formats[static_cast<size_t>(n)];
  std::memcpy(buf + len, suffix.data(), suffix.size());
  len += suffix.size();
  return std::string(buf, len);
}
