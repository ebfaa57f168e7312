#pragma once
// The game's number-to-text and text-to-number rules.
//
// Default text of a double: general format with 15 significant digits, no trailing zeros; plain
// decimal text while the decimal exponent is from -4 to 14 (0.0001, 123456789012345), exponent form
// otherwise: mantissa, 'E', sign, at least two exponent digits ("1E+15", "1.23456789012346E+20",
// "1E-05"). A 32-bit float uses 7 significant digits and the same shape, so exponent form from 10^7 on
// ("1E+07"). Negative zero prints as "0"; NaN as "NaN"; infinities as "∞" and "-∞".
//
// Saved text always uses '.' as the decimal separator, so a save never changes meaning when the
// player's language does. Text SHOWN to the player uses the display culture's separator
// (DisplayDecimalSeparator, '.' until set).
//
// Parsing (ParseDouble, ParseFloat) accepts: surrounding white space, a leading '+' or '-', digits
// with ',' thousands separators in the integer part, a '.' fraction, an exponent ('e' or 'E', optional
// sign), and "NaN", "Infinity" or "∞" (the words in any case). Values beyond the type's range read as
// infinity, below it as zero. ParseLong accepts white space, a sign and decimal digits, and refuses
// values outside 64 bits. Anything else is no value.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class NumberText {
 public:
  static constexpr char kSavedSeparator = '.';
  // Room for the longest text any writer below produces.
  static constexpr size_t kBufferSize = 32;

  static std::string Double(double value, char decimalSeparator = kSavedSeparator);
  static std::string Float(float value, char decimalSeparator = kSavedSeparator);
  static std::string Int(int64_t value);

  // Same texts written into `out` (at least kBufferSize bytes, not terminated); returns the length.
  static size_t WriteDouble(double value, char decimalSeparator, char* out);
  static size_t WriteFloat(float value, char decimalSeparator, char* out);

  // The display culture: the decimal separator of numbers shown to the player.
  static char DisplayDecimalSeparator();
  static void SetDisplayDecimalSeparator(char separator);
  static std::string DisplayDouble(double value) { return Double(value, DisplayDecimalSeparator()); }
  static std::string DisplayFloat(float value) { return Float(value, DisplayDecimalSeparator()); }

  static std::optional<double> ParseDouble(std::string_view text);
  static std::optional<float> ParseFloat(std::string_view text);
  static std::optional<int64_t> ParseLong(std::string_view text);
};
