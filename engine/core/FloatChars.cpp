/*
 * Turns floating-point numbers into text and back, within character ranges the caller supplies.
 * Scientific, Shortest and Parse call std::to_chars or std::from_chars when ENGINE_STD_FLOAT_CHARS
 * is 1, and the WithC functions otherwise. Those format into a local buffer that CopyOut copies to
 * the caller, or copy the input to a terminated buffer for strtof or strtod. Output gets no
 * terminating zero, so the returned pointer is its only end mark.
 */
#include "engine/core/FloatChars.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define ENGINE_STD_FLOAT_CHARS 1
#else
#define ENGINE_STD_FLOAT_CHARS 0
#endif

namespace engine {
namespace {

std::to_chars_result CopyOut(char* first, char* last, const char* text, int length) {
  // A negative length is a failed snprintf and is reported like a lack of room; either way nothing
  // is written.
  if (length < 0 || length > last - first) return {last, std::errc::value_too_large};
  std::memcpy(first, text, static_cast<size_t>(length));
  return {first + length, std::errc()};
}

template <class T>
T ReadBack(const char* text) {
  // strtof rounds the decimal once, straight to float. Going through double would round twice and
  // could miss the value being tested.
  if constexpr (sizeof(T) == sizeof(float))
    return std::strtof(text, nullptr);
  else
    return std::strtod(text, nullptr);
}

// As to_chars without a format: the fewest significant digits that read back, written fixed or with an
// exponent, whichever is shorter (fixed on a tie), so 10 is "10" and 1e15 is "1e+15".
template <class T>
std::to_chars_result ShortestFallback(char* first, char* last, T value) {
  char text[64];
  // NaN equals nothing, itself included, so the search below could not match it.
  if (!std::isfinite(value))
    return CopyOut(first, last, text, std::snprintf(text, sizeof text, "%g", static_cast<double>(value)));
  // Nine significant digits identify any float and seventeen any double, so the loop need not go
  // further.
  constexpr int kMaxDigits = sizeof(T) == sizeof(float) ? 9 : 17;
  int digits = 1;
  int length = 0;
  for (; digits <= kMaxDigits; ++digits) {
    // The precision counts digits after the point, hence one less. For 1500 the first try gives
    // "2e+03", which reads back as 2000, and the second "1.5e+03", which matches.
    length = std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
    if (ReadBack<T>(text) == value) break;
  }
  digits = std::min(digits, kMaxDigits);
  const char* e = std::strchr(text, 'e');
  const int exponent = e ? std::atoi(e + 1) : 0;
  // The fixed form's length, known before writing it (it can be hundreds of characters long).
  const int sign = std::signbit(value) ? 1 : 0;
  // Places needed to reach the last significant digit. 1500 has 2 digits and exponent 3, so none,
  // and a fixed length of 4 against 7 picks "1500". For 0.001, exponent -3 gives three places, and
  // 5 against 5 is a tie that goes to fixed.
  const int decimals = std::max(0, digits - 1 - exponent);
  const int fixedLength = sign + (exponent >= 0 ? exponent + 1 : 1) + (decimals > 0 ? 1 + decimals : 0);
  if (fixedLength <= length) length = std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
  return CopyOut(first, last, text, length);
}

template <class T>
std::from_chars_result ParseFallback(const char* first, const char* last, T& value) {
  const std::from_chars_result invalid{first, std::errc::invalid_argument};
  char text[512];
  const size_t length = static_cast<size_t>(last - first);
  if (length == 0 || length >= sizeof text) return invalid;
  // strtod would skip this white space and accept the plus sign, so they must be refused before it
  // runs.
  if (*first == '+' || *first == ' ' || *first == '\t' || *first == '\n' || *first == '\r' || *first == '\f' ||
      *first == '\v')
    return invalid;
  // The input range need not end in a zero, and strtod could read on past `last` without one.
  std::memcpy(text, first, length);
  text[length] = '\0';
  // No hexadecimal: the text ends where an 'x' begins (from_chars reads "0x10" as 0).
  if (char* x = std::strpbrk(text, "xX")) *x = '\0';
  // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would be
  // taken for its own.
  errno = 0;
  char* end = nullptr;
  T parsed{};
  if constexpr (sizeof(T) == sizeof(float))
    parsed = std::strtof(text, &end);
  else
    parsed = std::strtod(text, &end);
  if (end == text) return invalid;
  const std::from_chars_result consumed{first + (end - text), std::errc()};
  // Overflow such as "1e999" gives infinity with ERANGE and fails, while the text "inf" gives it
  // without ERANGE and is stored as a value.
  if (errno == ERANGE && (parsed == 0 || std::isinf(parsed))) return {consumed.ptr, std::errc::result_out_of_range};
  value = parsed;
  return consumed;
}

}  // namespace

std::to_chars_result FloatChars::ScientificWithC(char* first, char* last, double value, int precision) {
  char text[64];
  return CopyOut(first, last, text, std::snprintf(text, sizeof text, "%.*e", precision, value));
}
std::to_chars_result FloatChars::ShortestWithC(char* first, char* last, double value) {
  return ShortestFallback(first, last, value);
}
std::to_chars_result FloatChars::ShortestWithC(char* first, char* last, float value) {
  return ShortestFallback(first, last, value);
}
std::from_chars_result FloatChars::ParseWithC(const char* first, const char* last, double& value) {
  return ParseFallback(first, last, value);
}
std::from_chars_result FloatChars::ParseWithC(const char* first, const char* last, float& value) {
  return ParseFallback(first, last, value);
}

std::to_chars_result FloatChars::Scientific(char* first, char* last, double value, int precision) {
#if ENGINE_STD_FLOAT_CHARS
  return std::to_chars(first, last, value, std::chars_format::scientific, precision);
#else
  return ScientificWithC(first, last, value, precision);
#endif
}

std::to_chars_result FloatChars::Scientific(char* first, char* last, float value, int precision) {
#if ENGINE_STD_FLOAT_CHARS
  return std::to_chars(first, last, value, std::chars_format::scientific, precision);
#else
  // Widening is exact, so the rounded digits are the float's own.
  return Scientific(first, last, static_cast<double>(value), precision);
#endif
}

std::to_chars_result FloatChars::Shortest(char* first, char* last, double value) {
#if ENGINE_STD_FLOAT_CHARS
  return std::to_chars(first, last, value);
#else
  return ShortestWithC(first, last, value);
#endif
}

std::to_chars_result FloatChars::Shortest(char* first, char* last, float value) {
#if ENGINE_STD_FLOAT_CHARS
  return std::to_chars(first, last, value);
#else
  return ShortestWithC(first, last, value);
#endif
}

std::from_chars_result FloatChars::Parse(const char* first, const char* last, double& value) {
#if ENGINE_STD_FLOAT_CHARS
  return std::from_chars(first, last, value, std::chars_format::general);
#else
  return ParseWithC(first, last, value);
#endif
}

std::from_chars_result FloatChars::Parse(const char* first, const char* last, float& value) {
#if ENGINE_STD_FLOAT_CHARS
  return std::from_chars(first, last, value, std::chars_format::general);
#else
  return ParseWithC(first, last, value);
#endif
}

}  // namespace engine
