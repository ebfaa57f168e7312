#pragma once
// Floating-point numbers to and from text, as std::to_chars / std::from_chars give them, also on a
// standard library without their floating overloads (libc++ before 14, which the browser build uses):
// there the C library does the work (correctly rounded printf digits, strtod), with from_chars's rules
// kept: no leading space or '+', no hexadecimal, and a result out of range reported as
// std::errc::result_out_of_range with `value` untouched. A subnormal result is a value, not an error
// (strtod flags it with ERANGE, which a plain fallback would take for an underflow).
#include <charconv>

namespace engine {

struct FloatChars {
  // "d.ddde±xx" with `precision` digits after the point.
  static std::to_chars_result Scientific(char* first, char* last, double value, int precision);
  static std::to_chars_result Scientific(char* first, char* last, float value, int precision);
  // The shortest text that reads back as exactly `value`.
  static std::to_chars_result Shortest(char* first, char* last, double value);
  static std::to_chars_result Shortest(char* first, char* last, float value);
  // Decimal text in the general format (fixed or with an exponent).
  static std::from_chars_result Parse(const char* first, const char* last, double& value);
  static std::from_chars_result Parse(const char* first, const char* last, float& value);

  // The C library's way, which the above use where the standard library has no floating overloads;
  // always built, so tests hold it to the standard library's answers.
  static std::to_chars_result ScientificWithC(char* first, char* last, double value, int precision);
  static std::to_chars_result ShortestWithC(char* first, char* last, double value);
  static std::to_chars_result ShortestWithC(char* first, char* last, float value);
  static std::from_chars_result ParseWithC(const char* first, const char* last, double& value);
  static std::from_chars_result ParseWithC(const char* first, const char* last, float& value);
};

}  // namespace engine
