#pragma once
// Strict checks of command-line values, shared by the game and every tool, attached to CLI11 options
// with ->check(). CLI11's own conversion reads "0x10" as 16, "010" as 8, "-1" as the largest unsigned
// number, clamps a huge value silently and takes "nan" and "inf" as numbers; these checks refuse all of
// that by the flag's name ("--frames: expected a whole number from 0 to 100, got \"0x10\"") and let
// through only plain decimal text that CLI11 reads exactly (no leading zero: "010" is refused).
//
//   app.add_option("--frames", frames, "...")->check(FlagCheck::Whole(0, 1000000));
//   app.add_option("--dt", dt, "...")->check(FlagCheck::Real(1e-6, 10.0));
//   app.add_option("--data-dir", dir, "...")->check(FlagCheck::NotEmpty("a folder"));
#include <CLI/CLI.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class FlagCheck {
 public:
  // A whole number written in decimal digits without a leading zero (a '-' first when `min` is
  // negative), from min to max.
  static CLI::Validator Whole(int64_t min, uint64_t max);
  // A finite decimal number (digits, '.', an exponent) from min to max.
  static CLI::Validator Real(double min, double max);
  // Above `floor` (excluded) and at most max: for lengths and periods that must not be 0.
  static CLI::Validator RealAbove(double floor, double max);
  // Any text but the empty one; `what` names what is expected ("a folder").
  static CLI::Validator NotEmpty(std::string what);

  // The readers behind the validators: the value (a whole number as its decimal text), or none with
  // `error` saying what was expected.
  static std::optional<std::string> ReadWhole(std::string_view text, int64_t min, uint64_t max, std::string& error);
  static std::optional<double> ReadReal(std::string_view text, double min, double max, bool minExcluded,
                                        std::string& error);
};
