// Default number texts and their parsing. Expected texts were computed independently with a 15 / 7
// significant-digit general format ("%.15G" / "%.7G" of the exact value).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "game/data/NumberText.h"
#include "tests/game/data/ShortestText.h"

namespace {

struct DoubleCase {
  double value;
  const char* text;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// DoubleCase. The text is wrapped in a std::string because a bare char pointer would be printed
// with its address as well.
void PrintTo(const DoubleCase& c, std::ostream* os) {
  *os << ShortestText(c.value) << " -> " << ::testing::PrintToString(std::string(c.text));
}

class DoubleText : public ::testing::TestWithParam<DoubleCase> {};

// The value read back is compared with the text, not with the number first written, since fifteen
// digits may not identify a double: 0.1 + 0.2 is written as "0.3" and comes back as 0.3, a
// slightly different number.
TEST_P(DoubleText, WritesTheDefaultTextAndReadsItBack) {
  const auto& c = GetParam();
  EXPECT_EQ(NumberText::Double(c.value), c.text);
  const auto back = NumberText::ParseDouble(c.text);
  // Has to be an ASSERT, because the optional is dereferenced below.
  ASSERT_TRUE(back) << c.text;
  // Exactly the value rounded to 15 significant digits (for the largest double that rounding goes past
  // the top of the range, and the text reads back as infinity).
  EXPECT_EQ(*back, std::strtod(c.text, nullptr));
}

// The cases sit on both sides of each switch of notation. 0.0001 is still written plainly while
// 0.00001 becomes 1E-05, and 1e14 is plain while 1e15 is not. The choice follows the rounded
// value: 999999999999999.9 rounds up at fifteen digits and so reads 1E+15. The exponent has a sign
// and at least two digits, and negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, DoubleText,
    ::testing::Values(DoubleCase{0.0, "0"}, DoubleCase{-0.0, "0"}, DoubleCase{1.0, "1"}, DoubleCase{12.0, "12"},
                      DoubleCase{1.5, "1.5"}, DoubleCase{-2.25, "-2.25"}, DoubleCase{0.1, "0.1"},
                      DoubleCase{0.1 + 0.2, "0.3"}, DoubleCase{1.0 / 3, "0.333333333333333"},
                      DoubleCase{2.0 / 3, "0.666666666666667"}, DoubleCase{0.0001, "0.0001"},
                      DoubleCase{0.000123456, "0.000123456"}, DoubleCase{0.00001, "1E-05"},
                      DoubleCase{2.5e-7, "2.5E-07"}, DoubleCase{1e-100, "1E-100"},
                      DoubleCase{5e-324, "4.94065645841247E-324"}, DoubleCase{999.25, "999.25"},
                      DoubleCase{-5000, "-5000"}, DoubleCase{1234567.891, "1234567.891"},
                      DoubleCase{1e14, "100000000000000"}, DoubleCase{123456789012345.0, "123456789012345"},
                      DoubleCase{999999999999999.0, "999999999999999"}, DoubleCase{999999999999999.9, "1E+15"},
                      DoubleCase{1e15, "1E+15"}, DoubleCase{-1e15, "-1E+15"}, DoubleCase{9999999999999995.0, "1E+16"},
                      DoubleCase{123456789012345678901.0, "1.23456789012346E+20"}, DoubleCase{1e100, "1E+100"},
                      DoubleCase{1.7976931348623157e308, "1.79769313486232E+308"}));

struct FloatCase {
  float value;
  const char* text;
};
void PrintTo(const FloatCase& c, std::ostream* os) {
  *os << ShortestText(c.value) << " -> " << ::testing::PrintToString(std::string(c.text));
}

class FloatText : public ::testing::TestWithParam<FloatCase> {};

// Seven digits can lose part of a float, so the check is that writing the parsed value gives the
// same text again. 12345678 is written as 1.234568E+07, which parses to 12345680, and that gives
// 1.234568E+07 once more.
TEST_P(FloatText, WritesSevenDigitsAndParsingAcceptsIt) {
  const auto& c = GetParam();
  EXPECT_EQ(NumberText::Float(c.value), c.text);
  const auto back = NumberText::ParseFloat(c.text);
  ASSERT_TRUE(back);
  EXPECT_EQ(NumberText::Float(*back), c.text) << "stable under a second round trip";
}

// 16777217 lies just past 2^24 and has no float of its own; the literal is already 16777216 before
// it is formatted. As with doubles, the notation switches once the digits run out, here between
// 9999999 and 1E+07.
INSTANTIATE_TEST_SUITE_P(Cases, FloatText,
                         ::testing::Values(FloatCase{0.1f, "0.1"}, FloatCase{1.2f, "1.2"}, FloatCase{1.08f, "1.08"},
                                           FloatCase{-3.75f, "-3.75"}, FloatCase{1.0f / 3, "0.3333333"},
                                           FloatCase{9999999.0f, "9999999"}, FloatCase{1e7f, "1E+07"},
                                           FloatCase{12345678.0f, "1.234568E+07"},
                                           FloatCase{16777217.0f, "1.677722E+07"}, FloatCase{0.0001f, "0.0001"},
                                           FloatCase{0.00001f, "1E-05"},
                                           FloatCase{std::numeric_limits<float>::max(), "3.402823E+38"},
                                           FloatCase{std::numeric_limits<float>::min(), "1.175494E-38"}));

TEST(NumberText, SpecialValues) {
  EXPECT_EQ(NumberText::Double(std::nan("")), "NaN");
  EXPECT_EQ(NumberText::Double(std::numeric_limits<double>::infinity()), "\u221E");
  EXPECT_EQ(NumberText::Double(-std::numeric_limits<double>::infinity()), "-\u221E");
  EXPECT_EQ(NumberText::Float(std::nanf("")), "NaN");
  // NaN compares unequal even to itself, so EXPECT_EQ could not be used here.
  EXPECT_TRUE(std::isnan(*NumberText::ParseDouble("NaN")));
  EXPECT_EQ(*NumberText::ParseDouble("-\u221E"), -std::numeric_limits<double>::infinity());
  // The word is accepted on reading, although the writer produces the sign.
  EXPECT_EQ(*NumberText::ParseDouble("Infinity"), std::numeric_limits<double>::infinity());
}

TEST(NumberText, TheSeparatorParameterOnlyChangesThePoint) {
  EXPECT_EQ(NumberText::Double(1.5, ','), "1,5");
  EXPECT_EQ(NumberText::Double(1.5e20, ','), "1,5E+20");
  EXPECT_EQ(NumberText::Double(1234567, ','), "1234567") << "no grouping";
  EXPECT_EQ(NumberText::Float(0.25f, ','), "0,25");
}

TEST(NumberText, TheDisplayCultureIsProcessWideAndDefaultsToAPoint) {
  // Holds only if each earlier test in this process that changed the separator has put it back.
  EXPECT_EQ(NumberText::DisplayDecimalSeparator(), '.');
  NumberText::SetDisplayDecimalSeparator(',');
  EXPECT_EQ(NumberText::DisplayDouble(2.5), "2,5");
  EXPECT_EQ(NumberText::DisplayFloat(2.5f), "2,5");
  EXPECT_EQ(NumberText::Double(2.5), "2.5") << "saved text ignores the display culture";
  // The setting outlives this test, so leaving the comma in place would change the texts other
  // tests see.
  NumberText::SetDisplayDecimalSeparator('.');
}

// An empty value means that the parser has to refuse the text.
struct ParseCase {
  const char* text;
  std::optional<double> value;
};
void PrintTo(const ParseCase& c, std::ostream* os) {
  *os << ::testing::PrintToString(std::string(c.text)) << " -> " << (c.value ? ShortestText(*c.value) : "refused");
}

class ParseDoubleText : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseDoubleText, AcceptsTheNumberGrammarAndNothingElse) {
  const auto& c = GetParam();
  const auto v = NumberText::ParseDouble(c.text);
  // Once both sides agree on whether there is a value, testing c.value alone is enough to
  // dereference v as well.
  ASSERT_EQ(v.has_value(), c.value.has_value()) << "'" << c.text << "'";
  if (c.value) {
    EXPECT_EQ(*v, *c.value) << "'" << c.text << "'";
  }
}

// A comma after a digit is skipped as grouping and is not a decimal point, so "1,5" reads 15, but
// a leading comma is refused. Blanks are accepted around the number, not inside it. Magnitudes out
// of range are not errors: 1E400 becomes infinity and 1E-400 becomes zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseDoubleText,
    ::testing::Values(ParseCase{"6", 6}, ParseCase{"  -12.5 ", -12.5}, ParseCase{"+3", 3}, ParseCase{".5", 0.5},
                      ParseCase{"5.", 5}, ParseCase{"1E+15", 1e15}, ParseCase{"1e-05", 1e-5},
                      ParseCase{"1,234,567.5", 1234567.5}, ParseCase{"1E400", std::numeric_limits<double>::infinity()},
                      ParseCase{"-1E400", -std::numeric_limits<double>::infinity()}, ParseCase{"1E-400", 0.0},
                      ParseCase{"", std::nullopt}, ParseCase{"   ", std::nullopt}, ParseCase{"abc", std::nullopt},
                      ParseCase{"1.5x", std::nullopt}, ParseCase{"1,5", 15}, ParseCase{",5", std::nullopt},
                      ParseCase{"1.2.3", std::nullopt}, ParseCase{"1e", std::nullopt}, ParseCase{"--1", std::nullopt},
                      ParseCase{"0x10", std::nullopt}, ParseCase{".", std::nullopt}, ParseCase{"1 000", std::nullopt}));

TEST(NumberText, LongTextAndParsing) {
  EXPECT_EQ(NumberText::Int(0), "0");
  EXPECT_EQ(NumberText::Int(-42), "-42");
  // The magnitude of the smallest value is one more than the largest int64_t, so code that negates
  // first and then prints the digits would overflow here.
  EXPECT_EQ(NumberText::Int(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(NumberText::ParseLong(" +17 "), 17);
  EXPECT_EQ(NumberText::ParseLong("-9223372036854775808"), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(NumberText::ParseLong("9223372036854775807"), std::numeric_limits<int64_t>::max());
  // Unlike ParseDouble, which turns an overflow into infinity, the integer parser returns no
  // value.
  EXPECT_EQ(NumberText::ParseLong("9223372036854775808"), std::nullopt) << "beyond 64 bits";
  EXPECT_EQ(NumberText::ParseLong("1.0"), std::nullopt);
  EXPECT_EQ(NumberText::ParseLong("-"), std::nullopt);
  EXPECT_EQ(NumberText::ParseLong(""), std::nullopt);
}

}  // namespace
