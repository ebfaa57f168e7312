/*
 * Fills numbered placeholders in a pattern from a list of arguments and compares the text with the
 * expected one. The table of cases runs through one parameterised test with the arguments A and B:
 * doubled braces become single ones, and a placeholder that is malformed or has no argument stays
 * as written.
 */
#include <gtest/gtest.h>

#include "game/data/TextFormat.h"

namespace {

struct Case {
  const char* pattern;
  const char* expected;
};
void PrintTo(const Case& c, std::ostream* os) {
  *os << ::testing::PrintToString(std::string(c.pattern)) << " -> "
      << ::testing::PrintToString(std::string(c.expected));
}

class TextFormatCases : public ::testing::TestWithParam<Case> {};

TEST_P(TextFormatCases, FillsWithTwoArguments) {
  EXPECT_EQ(TextFormat::Format(GetParam().pattern, {"A", "B"}), GetParam().expected);
}

// In {{{0}}} the outer pairs become single braces and the inner {0} becomes A, giving {A}.
INSTANTIATE_TEST_SUITE_P(Cases, TextFormatCases,
                         ::testing::Values(Case{"Level {0}", "Level A"}, Case{"x{0}", "xA"}, Case{"Lv.{0}", "Lv.A"},
                                           Case{"{0}_{1}", "A_B"}, Case{"{1}{0}{1}", "BAB"}, Case{"", ""},
                                           Case{"plain", "plain"}, Case{"{{0}}", "{0}"}, Case{"{{{0}}}", "{A}"},
                                           Case{"{2} left", "{2} left"},
                                           Case{"{99999999999999999999999}", "{99999999999999999999999}"},
                                           Case{"{", "{"}, Case{"}", "}"}, Case{"{0", "{0"}, Case{"{x}", "{x}"},
                                           Case{"{}", "{}"}, Case{"{0:N2}", "{0:N2}"}, Case{"{ 0}", "{ 0}"},
                                           Case{"end {0}}", "end A}"}));

TEST(TextFormat, NoArgumentsLeavesEveryPlaceholder) { EXPECT_EQ(TextFormat::Format("Level {0}", {}), "Level {0}"); }

}  // namespace
