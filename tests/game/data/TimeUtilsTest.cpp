/*
 * Turns times into short texts and checks them against tables, and reads the current time through
 * the engine's clock. The three formats differ in their units: minutes and seconds, hours and
 * minutes, and the two largest units of a duration. The clock is shared state, so the test that
 * sets it hands it back to the system clock.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Clock.h"
#include "game/data/TimeUtils.h"

namespace {

struct Case {
  int input;
  const char* text;
};
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.input << " -> " << ::testing::PrintToString(std::string(c.text));
}

class ConvertTimeCases : public ::testing::TestWithParam<Case> {};
TEST_P(ConvertTimeCases, MinutesAndSecondsWithoutHours) {
  EXPECT_EQ(TimeUtils::ConvertTime(GetParam().input), GetParam().text);
}
// Whole hours are dropped: 90061 is 25 hours and 61 seconds, shown as 01:01. Integer division
// truncates towards zero, so -65 splits into -1 and -5, each printed with its own sign.
INSTANTIATE_TEST_SUITE_P(Cases, ConvertTimeCases,
                         ::testing::Values(Case{0, "00:00"}, Case{5, "00:05"}, Case{65, "01:05"}, Case{600, "10:00"},
                                           Case{3599, "59:59"}, Case{3600, "00:00"}, Case{3725, "02:05"},
                                           Case{90061, "01:01"}, Case{-65, "-01:-05"}));

class ConvertTimeOfflineCases : public ::testing::TestWithParam<Case> {};
TEST_P(ConvertTimeOfflineCases, HoursAndMinutes) {
  EXPECT_EQ(TimeUtils::ConvertTimeOffline(GetParam().input), GetParam().text);
}
INSTANTIATE_TEST_SUITE_P(Cases, ConvertTimeOfflineCases,
                         ::testing::Values(Case{240, "4h"}, Case{95, "1h35m"}, Case{60, "1h"}, Case{5, "5m"},
                                           Case{0, ""}, Case{59, "59m"}, Case{61, "1h1m"}, Case{1500, "25h"}));

TEST(TimeUtils, CurrentTimeIsTheClockInSecondsSinceTheEpoch) {
  engine::Clock::Set(1766471880.25);
  EXPECT_DOUBLE_EQ(TimeUtils::GetCurrentTimeSecond(), 1766471880.25);
  engine::Clock::Advance(30);
  EXPECT_DOUBLE_EQ(TimeUtils::GetCurrentTimeSecond(), 1766471910.25);
  engine::Clock::UseSystemClock();
  EXPECT_GT(TimeUtils::GetCurrentTimeSecond(), 1.7e9);  // after 2023
  EXPECT_EQ(TimeUtils::timeStart, 0.0);
}

TEST(TimeUtils, ConvertDurationKeepsTheTwoLargestUnits) {
  struct Case {
    double seconds;
    const char* text;
  };
  // 187200 is 2 * 86400 + 4 * 3600, hence 2d 4h. The text expected for 1e18 is that of 9e15
  // seconds, so very long durations are held at a ceiling.
  for (const Case c : {Case{0, "0s"}, Case{-5, "0s"}, Case{0.9, "0s"}, Case{45.7, "45s"}, Case{60, "1m 00s"},
                       Case{725, "12m 05s"}, Case{3600, "1h 00m"}, Case{11220, "3h 07m"}, Case{86399, "23h 59m"},
                       Case{187200, "2d 4h"}, Case{1e18, "104166666666d 16h"}})
    EXPECT_EQ(TimeUtils::ConvertDuration(c.seconds), c.text) << c.seconds;
  EXPECT_EQ(TimeUtils::ConvertDuration(std::nan("")), "0s");
}

}  // namespace
