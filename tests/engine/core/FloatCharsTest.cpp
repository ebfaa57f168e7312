// The C-library way of writing and reading floating-point text (what the browser build uses, as its
// standard library has no floating to_chars/from_chars) held to the standard library's answers:
// same value, same characters consumed, same error; subnormal results are values, not underflows.
// Built where the standard library has them to compare with (the browser build's unit tests reach the
// C library's way through the number formatting and content tests instead).
#include "engine/core/FloatChars.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <version>

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
namespace {

template <class T>
void ExpectParsesLikeTheStandardLibrary(const char* text) {
  const char* end = text + std::strlen(text);
  T mine = T(-7), theirs = T(-7);
  const auto a = engine::FloatChars::ParseWithC(text, end, mine);
  const auto b = std::from_chars(text, end, theirs, std::chars_format::general);
  EXPECT_EQ(a.ec, b.ec) << '"' << text << '"';
  EXPECT_EQ(a.ptr - text, b.ptr - text) << '"' << text << "\": characters consumed";
  if (std::isnan(theirs))
    EXPECT_TRUE(std::isnan(mine)) << text;
  else
    EXPECT_EQ(mine, theirs) << '"' << text << '"';  // also: untouched on an error
}

TEST(FloatCharsWithC, ParsesLikeTheStandardLibrary) {
  for (const char* text :
       {"0", "-0", "1", "-2.5", "3.14159", ".5", "5.", "1e10", "1E-5", "1e", "12abc", "123456789012345678901234567890",
        // subnormal doubles and floats: values (strtod flags them with ERANGE)
        "4.9e-324", "1e-310", "2.2250738585072009e-308", "1e-40", "1.4e-45",
        // out of range both ways: an error, the value untouched
        "1e-400", "-1e-400", "1e400", "-1e400", "1e39", "1e-50",
        // not a number in this format
        "", "abc", "+1", " 1", "0x10", "-", ".", "e5", "inf", "nan"}) {
    ExpectParsesLikeTheStandardLibrary<double>(text);
    ExpectParsesLikeTheStandardLibrary<float>(text);
  }
}

TEST(FloatCharsWithC, ScientificDigitsMatchTheStandardLibrary) {
  for (double v : {0.0, 1.0, -2.5, 0.1, 1.0 / 3.0, 123456789.0, 1e-300, 4.9e-324, 1.7976931348623157e308, 0.5e-7}) {
    for (int precision : {0, 6, 14}) {
      char a[64], b[64];
      const auto ra = engine::FloatChars::ScientificWithC(a, a + sizeof a, v, precision);
      const auto rb = std::to_chars(b, b + sizeof b, v, std::chars_format::scientific, precision);
      EXPECT_EQ(std::string(a, ra.ptr), std::string(b, rb.ptr)) << v << " at precision " << precision;
    }
  }
}

template <class T>
void ExpectShortestRoundTrips(T v) {
  char a[64], b[64];
  const auto ra = engine::FloatChars::ShortestWithC(a, a + sizeof a, v);
  const auto rb = std::to_chars(b, b + sizeof b, v);
  ASSERT_EQ(ra.ec, std::errc());
  T back{};
  std::from_chars(a, ra.ptr, back);
  EXPECT_EQ(back, v) << std::string(a, ra.ptr) << " does not read back";
  // The same number of significant digits as the standard library's shortest form.
  auto digits = [](const char* s, const char* e) {
    int n = 0;
    bool started = false;
    for (; s < e && *s != 'e'; ++s)
      if (*s >= '1' && *s <= '9')
        started = true, ++n;
      else if (*s == '0' && started)
        ++n;
    return n;
  };
  EXPECT_LE(digits(a, ra.ptr), std::max(1, digits(b, rb.ptr)))
      << std::string(a, ra.ptr) << " vs " << std::string(b, rb.ptr);
  // And the same text: fixed or with an exponent, whichever is shorter (a flag's message says "10").
  EXPECT_EQ(std::string(a, ra.ptr), std::string(b, rb.ptr));
}

TEST(FloatCharsWithC, ShortestTextReadsBack) {
  for (double v : {0.1, 1.0 / 3.0, 999999999999999.0, 1e15, 5e-324, 1.7976931348623157e308, -0.0, 2.5, 10.0, -100.0,
                   12000.0, 1234.5, 0.001, 1e-5, 123456789012.0, 1e21, 9.5, 0.02})
    ExpectShortestRoundTrips(v);
  for (float v : {0.1f, 1.0f / 3.0f, 16777216.0f, 1e-45f, 3.4028235e38f, 2.5f, 10.0f, 1e7f, 0.001f})
    ExpectShortestRoundTrips(v);
}

}  // namespace
#endif
