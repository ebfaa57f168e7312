// The big-number format. Expected texts were computed independently (repeated division by 1000 in
// doubles, round half to even on the exact scaled value, 15-digit default text).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "game/data/NumberFormat.h"
#include "game/data/NumberText.h"
#include "tests/game/data/ShortestText.h"

namespace {

struct Case {
  double value;
  const char* text;
};

void PrintTo(const Case& c, std::ostream* os) { *os << ShortestText(c.value) << " -> \"" << c.text << '"'; }

class NumberFormatCases : public ::testing::TestWithParam<Case> {};

TEST_P(NumberFormatCases, Format) { EXPECT_EQ(NumberFormat::Format(GetParam().value), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(Examples, NumberFormatCases,
                         ::testing::Values(Case{6, "6"}, Case{999, "999"}, Case{1000, "1K"}, Case{1500, "1.5K"},
                                           Case{12345, "12.3K"}, Case{123456, "123K"}, Case{999999, "1000K"},
                                           Case{1000000, "1M"}, Case{2.5e12, "2.5T"}, Case{1e15, "1aa"},
                                           Case{1e18, "1ab"}, Case{1e90, "1az"}, Case{1e93, "1ba"}, Case{1e168, "1bz"},
                                           Case{1e171, "1ca"}, Case{1e246, "1cz"}));

INSTANTIATE_TEST_SUITE_P(BelowAThousandUnchanged, NumberFormatCases,
                         ::testing::Values(Case{999.999, "999.999"}, Case{999.25, "999.25"}, Case{-5000, "-5000"},
                                           Case{0.5, "0.5"}, Case{0, "0"}, Case{1e-7, "1E-07"}, Case{-1e20, "-1E+20"}));

// Binary doubles sit a hair off most decimal halves; the rounding must follow the double, not the
// decimal it was written as.
INSTANTIATE_TEST_SUITE_P(Rounding, NumberFormatCases,
                         ::testing::Values(Case{9995, "9.99K"}, Case{99950, "100K"}, Case{1234.5, "1.23K"},
                                           Case{12350, "12.4K"}, Case{1005, "1K"}, Case{1015, "1.01K"},
                                           Case{1025, "1.02K"}, Case{1035, "1.03K"}, Case{2675, "2.68K"},
                                           Case{4555, "4.56K"}, Case{10050, "10K"}, Case{10150, "10.2K"},
                                           Case{45500, "45.5K"}, Case{100500, "100K"}, Case{101500, "102K"},
                                           Case{999499, "999K"}, Case{999500, "1000K"}, Case{9999, "10K"},
                                           Case{99999, "100K"}, Case{123456789, "123M"}, Case{987654321987.0, "988B"}));

// Halves and suffix edges at large amounts, where the amount shown is the repeated division by 1000
// and a single division by 1000^n can land on the other side (1.235e90 shows 1.24az, though the double
// is a hair below 1.235e90).
INSTANTIATE_TEST_SUITE_P(
    HalvesAtLargeSuffixes, NumberFormatCases,
    ::testing::Values(Case{1.2345e+90, "1.23az"}, Case{1.235e+90, "1.24az"}, Case{9.995e+123, "9.99bk"},
                      Case{9.995e+202, "100ck"}, Case{9.995e+242, "1000cx"}, Case{2.675e+60, "2.67ap"},
                      Case{4.555e+153, "4.56bu"}, Case{1.0005e+30, "1af"}, Case{9.9999950000000004e+35, "1000ag"},
                      Case{9.9999999989999987e+248, "1000cz"}, Case{1.0000000001000001e+246, "1cz"}));

INSTANTIATE_TEST_SUITE_P(BeyondTheLastSuffix, NumberFormatCases,
                         ::testing::Values(Case{1e248, "100cz"}, Case{9.99e248, "999cz"}, Case{1e249, "1000cz"},
                                           Case{1e250, "\u221E"}, Case{1.7976931348623157e308, "\u221E"},
                                           Case{std::numeric_limits<double>::infinity(), "\u221E"},
                                           Case{-std::numeric_limits<double>::infinity(), "-\u221E"}));

TEST(NumberFormat, NaNIsTheDefaultText) { EXPECT_EQ(NumberFormat::Format(std::nan("")), "NaN"); }

TEST(NumberFormat, SuffixTable) {
  const auto& f = NumberFormat::Formats();
  ASSERT_EQ(f.size(), 83u);
  EXPECT_EQ(f[0], "");
  EXPECT_EQ(f[1], "K");
  EXPECT_EQ(f[4], "T");
  EXPECT_EQ(f[5], "aa");
  EXPECT_EQ(f[30], "az");
  EXPECT_EQ(f[31], "ba");
  EXPECT_EQ(f[56], "bz");
  EXPECT_EQ(f[57], "ca");
  EXPECT_EQ(f[82], "cz");
  EXPECT_EQ(&f, &NumberFormat::Formats()) << "built once";
}

// The scientific notation: three significant digits, halves to even, the rounding carrying into the
// power; what stays below 1000 reads as in the suffix notation.
TEST(NumberFormat, ScientificNotation) {
  struct Case {
    double value;
    const char* text;
  };
  for (const Case c :
       {Case{999.25, "999.25"}, Case{1000, "1e3"}, Case{1500, "1.5e3"}, Case{12345, "1.23e4"}, Case{99950, "9.99e4"},
        Case{99951, "1e5"}, Case{999999, "1e6"}, Case{1e15, "1e15"}, Case{2.3456e100, "2.35e100"}, Case{1e246, "1e246"},
        Case{1e300, "1e300"}, Case{std::numeric_limits<double>::infinity(), "\u221E"}, Case{-5000, "-5000"}})
    EXPECT_EQ(NumberFormat::FormatScientific(c.value), c.text) << c.value;

  // Format follows the chosen notation; FormatSuffixes does not.
  NumberFormat::SetNotation(NumberFormat::Notation::SCIENTIFIC);
  EXPECT_EQ(NumberFormat::Format(1500), "1.5e3");
  EXPECT_EQ(NumberFormat::FormatSuffixes(1500), "1.5K");
  NumberText::SetDisplayDecimalSeparator(',');
  EXPECT_EQ(NumberFormat::Format(1500), "1,5e3");
  NumberText::SetDisplayDecimalSeparator('.');
  NumberFormat::SetNotation(NumberFormat::Notation::SUFFIXES);
  EXPECT_EQ(NumberFormat::Format(1500), "1.5K");
}

TEST(NumberFormat, ShownAmountsUseTheDisplaySeparator) {
  NumberText::SetDisplayDecimalSeparator(',');
  EXPECT_EQ(NumberFormat::Format(1500), "1,5K");
  EXPECT_EQ(NumberFormat::Format(999.25), "999,25");
  NumberText::SetDisplayDecimalSeparator('.');
}

// The hand-written fast path must agree with the general default text for every rounded value it can
// produce, in every suffix.
TEST(NumberFormat, AgreesWithTheGeneralTextAcrossMagnitudes) {
  for (int exponent = 3; exponent < 249; exponent += 7) {
    for (int step = 0; step < 997; step += 13) {
      const double value = (1 + step * 0.001) * std::pow(10.0, exponent);
      double v = value;
      int n = 0;
      while (v >= 1000 && n < 82) {
        v /= 1000;
        ++n;
      }
      const int decimals = std::trunc(v) <= 9 ? 2 : std::trunc(v) <= 99 ? 1 : 0;
      const double scale = std::pow(10.0, decimals);
      const double rounded = std::nearbyint(v * scale) / scale;  // default rounding mode: ties to even
      EXPECT_EQ(NumberFormat::Format(value), NumberText::Double(rounded) + NumberFormat::Formats()[n]) << value;
    }
  }
}

}  // namespace
