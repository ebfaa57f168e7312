/*
 * Turns numbers into text and text into numbers without the C locale. Both real writers go through
 * WriteGeneral, which takes correctly rounded digits from the library and lays them out itself, so
 * the separator is a plain parameter. Both real parsers go through ParseReal, which checks the
 * shape and copies the number into a clean buffer before converting it. The only shared state is
 * the display separator.
 */
#include "game/data/NumberText.h"

#include <atomic>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

#include "engine/core/FloatChars.h"

namespace {
// Atomic so that a thread formatting text can read it while another sets it; relaxed order is
// enough, as no other data depends on it.
std::atomic<char> g_displaySeparator{'.'};

size_t Copy(const char* text, char* out) {
  const size_t n = std::strlen(text);
  std::memcpy(out, text, n);
  return n;
}

// General format with `precision` significant digits, the layout rules in the header.
template <class T>
size_t WriteGeneral(T value, int precision, char separator, char* out) {
  // NaN and the infinities must leave here, because the digit code below expects a number with an
  // exponent.
  if (std::isnan(value)) return Copy("NaN", out);
  if (std::isinf(value)) return Copy(value > 0 ? "\u221E" : "-\u221E", out);
  // Negative zero also equals 0, so it loses its sign here.
  if (value == 0) return Copy("0", out);

  // Correctly rounded digits "d.ddd…e±x" from the standard library, then laid out by hand.
  char sci[40];
  // Scientific form has one digit before the point, so precision - 1 decimals give `precision`
  // significant digits: 14 decimals for a double, 6 for a float.
  const auto res = engine::FloatChars::Scientific(sci, sci + sizeof sci, value, precision - 1);
  const char* p = sci;
  const char* end = res.ptr;
  size_t n = 0;
  if (*p == '-') {
    out[n++] = '-';
    ++p;
  }
  char digits[24];
  int count = 0;
  for (; p < end && *p != 'e'; ++p) {
    if (*p != '.') digits[count++] = *p;
  }
  int exponent = 0;
  // from_chars accepts a leading '-' but not a '+', so the plus is stepped over: "e+15" is read
  // from the '1'.
  std::from_chars(p + 1 + (p[1] == '+'), end, exponent);
  while (count > 1 && digits[count - 1] == '0') --count;

  // The exponent is the one after rounding, so the choice of form is too: 999999999999999.9 rounds
  // at 15 digits to 1.00000000000000e+15 and prints as "1E+15", not as a 16-digit number.
  if (exponent < -4 || exponent >= precision) {
    out[n++] = digits[0];
    if (count > 1) {
      out[n++] = separator;
      for (int i = 1; i < count; ++i) out[n++] = digits[i];
    }
    out[n++] = 'E';
    out[n++] = exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) out[n++] = '0';
    n += static_cast<size_t>(std::to_chars(out + n, out + n + 4, magnitude).ptr - (out + n));
    return n;
  }
  if (exponent < 0) {
    out[n++] = '0';
    out[n++] = separator;
    // Writes one zero fewer than the exponent's size: 0.00012 has digits "12" and exponent -4, so
    // three zeros follow the separator.
    for (int i = -1; i > exponent; --i) out[n++] = '0';
    for (int i = 0; i < count; ++i) out[n++] = digits[i];
    return n;
  }
  // Trailing zeros were stripped from the digits, so the integer part gets them back: 1200 has
  // digits "12" and exponent 3 and is padded with two zeros.
  for (int i = 0; i <= exponent; ++i) out[n++] = i < count ? digits[i] : '0';
  if (count > exponent + 1) {
    out[n++] = separator;
    for (int i = exponent + 1; i < count; ++i) out[n++] = digits[i];
  }
  return n;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Only `a` is folded to lower case, so `b` must be given in lower case.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const char x = (a[i] >= 'A' && a[i] <= 'Z') ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    if (x != b[i]) return false;
  }
  return true;
}

template <class T>
std::optional<T> ParseReal(std::string_view text) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // The sign is kept apart and multiplied in at the end, so the buffer holds an unsigned number;
  // NaN ignores it.
  const T sign = negative ? T(-1) : T(1);
  if (EqualsNoCase(text, "nan")) return std::numeric_limits<T>::quiet_NaN();
  if (EqualsNoCase(text, "infinity") || text == "\u221E") return sign * std::numeric_limits<T>::infinity();

  // Copy the number without its thousands separators, checking the shape on the way.
  char clean[128];
  size_t n = 0;
  size_t i = 0;
  int mantissaDigits = 0;
  auto put = [&](char c) {
    // A number longer than the buffer is refused as a whole, never cut short.
    if (n >= sizeof clean) return false;
    clean[n++] = c;
    return true;
  };
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      if (!put(c)) return std::nullopt;
      ++mantissaDigits;
    } else if (c == ',' && mantissaDigits > 0) {
      // Commas are dropped wherever they follow a digit of the integer part; group sizes are not
      // checked, so "1,2,34" reads as 1234.
      continue;
    } else {
      break;
    }
  }
  if (i < text.size() && text[i] == '.') {
    if (!put('.')) return std::nullopt;
    for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      if (!put(text[i])) return std::nullopt;
      ++mantissaDigits;
    }
  }
  // One digit on either side of the point is enough: ".5" and "5." pass, "." does not.
  if (mantissaDigits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    if (!put('e')) return std::nullopt;
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      if (!put(text[i])) return std::nullopt;
      ++i;
    }
    int exponentDigits = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++exponentDigits) {
      if (!put(text[i])) return std::nullopt;
    }
    if (exponentDigits == 0) return std::nullopt;
  }
  // Text left over after the number, as in "12abc", makes the whole input no value.
  if (i != text.size()) return std::nullopt;

  T value{};
  const auto res = engine::FloatChars::Parse(clean, clean + n, value);
  if (res.ec == std::errc::result_out_of_range) {
    // Tell overflow from underflow by the exponent's sign and the leading digits.
    const char* e = static_cast<const char*>(std::memchr(clean, 'e', n));
    const bool tiny = e ? (e[1] == '-') : false;
    bool anyNonZero = false;
    for (const char* c = clean; c < (e ? e : clean + n); ++c) anyNonZero |= (*c >= '1' && *c <= '9');
    return (tiny || !anyNonZero) ? sign * T(0) : sign * std::numeric_limits<T>::infinity();
  }
  if (res.ec != std::errc() || res.ptr != clean + n) return std::nullopt;
  return sign * value;
}
}  // namespace

// The longest result, such as "-1.23456789012346E-100", takes 22 bytes, within kBufferSize.
size_t NumberText::WriteDouble(double value, char decimalSeparator, char* out) {
  return WriteGeneral(value, 15, decimalSeparator, out);
}

size_t NumberText::WriteFloat(float value, char decimalSeparator, char* out) {
  return WriteGeneral(value, 7, decimalSeparator, out);
}

std::string NumberText::Double(double value, char decimalSeparator) {
  char buf[kBufferSize];
  return std::string(buf, WriteDouble(value, decimalSeparator, buf));
}

std::string NumberText::Float(float value, char decimalSeparator) {
  char buf[kBufferSize];
  return std::string(buf, WriteFloat(value, decimalSeparator, buf));
}

std::string NumberText::Int(int64_t value) {
  char buf[kBufferSize];
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, value).ptr);
}

char NumberText::DisplayDecimalSeparator() { return g_displaySeparator.load(std::memory_order_relaxed); }

void NumberText::SetDisplayDecimalSeparator(char separator) {
  g_displaySeparator.store(separator, std::memory_order_relaxed);
}

std::optional<double> NumberText::ParseDouble(std::string_view text) { return ParseReal<double>(text); }

std::optional<float> NumberText::ParseFloat(std::string_view text) { return ParseReal<float>(text); }

std::optional<int64_t> NumberText::ParseLong(std::string_view text) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  // Parse the magnitude unsigned so that the lowest value (one beyond the highest) still fits.
  uint64_t magnitude = 0;
  const auto res = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
  constexpr uint64_t kMax = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
  if (!negative) {
    if (magnitude > kMax) return std::nullopt;
    return static_cast<int64_t>(magnitude);
  }
  // The magnitude 9223372036854775808 is allowed only with a minus sign. It does not fit a signed
  // 64-bit integer, so it cannot be cast and negated like the others and is returned as the
  // minimum directly.
  if (magnitude > kMax + 1) return std::nullopt;
  return magnitude == kMax + 1 ? std::numeric_limits<int64_t>::min() : -static_cast<int64_t>(magnitude);
}
