#pragma once
// The display text of every amount: at most three significant digits and a suffix.
//
//   value < 1000 (negatives and NaN too) -> the default number text, unchanged: 999.25, -5000, NaN
//   otherwise divide by 1000 until below 1000 (n divisions), keep 2 / 1 / 0 decimals for an integer
//   part of 1-9 / 10-99 / 100-999, round half to even, append Formats()[n]:
//   1000 -> 1K, 1500 -> 1.5K, 9995 -> 9.99K, 99950 -> 100K, 999999 -> 1000K (rounding may reach 1000
//   within a suffix), 10^15 -> 1aa, 10^246 -> 1cz.
//   A value still 1000 or more after dividing down to the last suffix (from about 10^249 on; 10^249
//   itself divides to just below 1000 and shows 1000cz) and +infinity show "∞", the default text of
//   infinity, so every amount too large to name reads alike.
//
// Scientific notation (the player's setting, SetNotation): amounts of 1000 or more show three
// significant digits and a power of ten instead, rounded half to even: 1000 -> 1e3, 1500 -> 1.5e3,
// 12345 -> 1.23e4, 999999 -> 1e6 (the rounding carries into the power), 10^246 -> 1e246; below 1000
// and for infinity the text is the same in both notations.
//
// The decimal separator is the display culture's (NumberText::DisplayDecimalSeparator). The suffix
// table is built once, on first use. Main thread only (the table itself is safe to read anywhere).
#include <array>
#include <string>

class NumberFormat {
 public:
  static constexpr int kSuffixCount = 83;

  enum class Notation { SUFFIXES, SCIENTIFIC };

  // In the current notation.
  static std::string Format(double value);
  static std::string FormatSuffixes(double value);
  static std::string FormatScientific(double value);
  // The notation Format uses, for every amount the game shows; SUFFIXES until set.
  static Notation CurrentNotation();
  static void SetNotation(Notation notation);

  // "", "K", "M", "B", "T", "aa" … "az", "ba" … "bz", "ca" … "cz"; index i stands for 1000^i.
  static const std::array<std::string, kSuffixCount>& Formats();
};
