// The strict command-line value checks, through a real CLI11 parse as the game and the tools run it:
// what is refused is refused by the flag's name, and what is accepted reaches the variable exactly.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "game/app/FlagCheck.h"

namespace {

// Each test builds a validator, hands it to Parse with one text, and looks at the Parsed that
// comes back: ok and value when the text passed, error when CLI11 threw. The tables pair a text
// with an optional expected value, so accepted and refused texts run through the same loop. Parse
// makes a new CLI::App for each call, so no case sees what an earlier one left behind.
template <class T>
struct Parsed {
  bool ok = false;
  T value{};
  std::string error;
};

// Parses "--n <text>" into a T checked by `check`.
template <class T>
Parsed<T> Parse(const std::string& text, const CLI::Validator& check) {
  CLI::App app;
  Parsed<T> out;
  // CLI11 runs the check on the raw text before converting it, so a refused text throws out of
  // parse and leaves out.value at T{}.
  app.add_option("--n", out.value)->check(check);
  // The flag and its value as two arguments, as a shell passes `--n ''`.
  const char* argv[] = {"program", "--n", text.c_str()};
  try {
    app.parse(3, argv);
    out.ok = true;
  } catch (const CLI::ParseError& e) {
    out.error = e.what();
  }
  return out;
}

struct WholeCase {
  const char* text;
  std::optional<int64_t> expected;  // none: refused
};

TEST(FlagCheckTest, WholeNumbersAreDecimalDigitsInRangeAndNothingElse) {
  const CLI::Validator frames = FlagCheck::Whole(0, std::numeric_limits<int>::max());
  const WholeCase cases[] = {
      {"0", 0},
      {"16", 16},
      {"010", std::nullopt},  // CLI11 would read octal 8
      {"2147483647", 2147483647},
      {"", std::nullopt},
      {"0x10", std::nullopt},
      {"1x", std::nullopt},
      {"abc", std::nullopt},
      {"-3", std::nullopt},
      {"+5", std::nullopt},
      {" 5", std::nullopt},
      {"5 ", std::nullopt},
      {"1e3", std::nullopt},
      {"2.0", std::nullopt},
      {"2147483648", std::nullopt},
      {"4294967296", std::nullopt},
      {"99999999999999999999999", std::nullopt},  // past 64 bits: refused, not clamped
  };
  for (const WholeCase& c : cases) {
    // The variable is 64 bits wide while the range ends at the largest int: 2147483648 would
    // convert without trouble, so only the check can refuse it.
    const auto r = Parse<int64_t>(c.text, frames);
    EXPECT_EQ(r.ok, c.expected.has_value()) << "\"" << c.text << "\": " << r.error;
    if (c.expected && r.ok) {
      EXPECT_EQ(r.value, *c.expected) << c.text;
    }
    if (!c.expected) {
      EXPECT_NE(r.error.find("--n"), std::string::npos) << r.error;
      EXPECT_NE(r.error.find("expected a whole number from 0 to 2147483647"), std::string::npos) << r.error;
    }
  }
}

TEST(FlagCheckTest, NegativeBoundsAndTheFullUnsignedRange) {
  const CLI::Validator level = FlagCheck::Whole(-1, 10000);
  EXPECT_EQ(Parse<int>("-1", level).value, -1);
  EXPECT_EQ(Parse<int>("-0", level).value, 0);
  // -1 itself is in range, so this is refused for its form: a leading zero is no more welcome
  // after a minus sign than in "010".
  EXPECT_FALSE(Parse<int>("-01", level).ok);
  EXPECT_FALSE(Parse<int>("-2", level).ok);
  EXPECT_FALSE(Parse<int>("-", level).ok);
  EXPECT_FALSE(Parse<int>("--1", level).ok);

  // The upper bound is 2^64 - 1. One more no longer fits 64 bits, and a check that wrapped would
  // see 0, which is in range.
  const CLI::Validator seed = FlagCheck::Whole(0, std::numeric_limits<uint64_t>::max());
  // A refused text would leave 0 in value, so this one comparison also proves that the text was
  // accepted.
  EXPECT_EQ(Parse<uint64_t>("18446744073709551615", seed).value, std::numeric_limits<uint64_t>::max());
  EXPECT_FALSE(Parse<uint64_t>("18446744073709551616", seed).ok);
  EXPECT_FALSE(Parse<uint64_t>("-1", seed).ok);  // CLI11 alone reads it as the largest seed

  // The lowest int64_t has a magnitude one larger than the highest, so reading the digits as a
  // positive int64_t and negating afterwards would overflow.
  const CLI::Validator lowest = FlagCheck::Whole(std::numeric_limits<int64_t>::min(), 5);
  EXPECT_EQ(Parse<int64_t>("-9223372036854775808", lowest).value, std::numeric_limits<int64_t>::min());
  EXPECT_FALSE(Parse<int64_t>("-9223372036854775809", lowest).ok);
}

struct RealCase {
  const char* text;
  std::optional<double> expected;
};

TEST(FlagCheckTest, NumbersAreFiniteDecimalsInRange) {
  // Both ends belong to the range: "0.02" and "10" pass, "0.01" and "10.0001" do not.
  const CLI::Validator think = FlagCheck::Real(0.02, 10.0);
  const RealCase cases[] = {
      {"0.35", 0.35},
      {"10", 10.0},
      {"0.02", 0.02},
      {".5", 0.5},
      {"5.", 5.0},
      {"1e0", 1.0},
      {"2.5E-1", 0.25},
      {"", std::nullopt},
      {"nan", std::nullopt},
      {"NaN", std::nullopt},
      {"inf", std::nullopt},
      {"-inf", std::nullopt},
      {"infinity", std::nullopt},
      {"0x1p1", std::nullopt},
      {"1e400", std::nullopt},
      {"10.0001", std::nullopt},
      {"0.01", std::nullopt},
      {"-1", std::nullopt},
      {"1,5", std::nullopt},
      {"1e", std::nullopt},
      {".", std::nullopt},
      {"1..2", std::nullopt},
      {" 1", std::nullopt},
  };
  for (const RealCase& c : cases) {
    const auto r = Parse<double>(c.text, think);
    EXPECT_EQ(r.ok, c.expected.has_value()) << "\"" << c.text << "\": " << r.error;
    if (c.expected && r.ok) {
      EXPECT_EQ(r.value, *c.expected) << c.text;
    } else if (!c.expected) {
      // The bounds are printed in short form, 0.02 and 10, not padded with zeros.
      EXPECT_NE(r.error.find("--n: expected a number from 0.02 to 10"), std::string::npos) << r.error;
    }
  }
  // Here the lower end is left out. Negative zero compares equal to zero, so "-0" has to be
  // refused as well.
  const CLI::Validator hours = FlagCheck::RealAbove(0.0, 100.0);
  EXPECT_FALSE(Parse<double>("0", hours).ok);
  EXPECT_FALSE(Parse<double>("-0", hours).ok);
  EXPECT_TRUE(Parse<double>("0.001", hours).ok);
  EXPECT_NE(Parse<double>("0", hours).error.find("expected a number above 0 to 100"), std::string::npos);
}

TEST(FlagCheckTest, EmptyTextIsRefusedWhereAPathIsExpectedAndLongValuesAreCutInTheMessage) {
  const auto empty = Parse<std::string>("", FlagCheck::NotEmpty("a folder"));
  EXPECT_FALSE(empty.ok);
  EXPECT_NE(empty.error.find("--n: expected a folder, got an empty value"), std::string::npos) << empty.error;
  EXPECT_EQ(Parse<std::string>("saves", FlagCheck::NotEmpty("a folder")).value, "saves");

  // The number is refused for its size, and the message gives its length instead of all 5000
  // digits, keeping the whole text under 200 characters.
  const auto huge = Parse<int>(std::string(5000, '7'), FlagCheck::Whole(0, 10));
  EXPECT_FALSE(huge.ok);
  EXPECT_LT(huge.error.size(), 200u) << huge.error;
  EXPECT_NE(huge.error.find("(5000 characters)"), std::string::npos) << huge.error;
}

}  // namespace
