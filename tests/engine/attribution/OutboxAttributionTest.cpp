// The attribution outbox: one JSON line per event or revenue record in the data folder, lines before
// the start kept and written in order, and the app token never written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/attribution/OutboxAttribution.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty list, because the first getline fails. The newline
// that ends the last record adds no extra empty entry.
std::vector<std::string> ReadLines(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class OutboxAttributionTest : public ::testing::Test {
 protected:
  // The test name in the path keeps the tests of this fixture out of each other's folders, and
  // clearing it first matters because the outbox appends: old lines would change the counts.
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("snack-outbox-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The clock is fixed so that the time written into a record can be compared with this same
    // value.
    engine::Clock::Set(1798027200.0);
  }
  void TearDown() override {
    fs::remove_all(dir);
    // The clock is set through static calls and outlives the fixture, so a fixed time would leak
    // into later tests.
    engine::Clock::UseSystemClock();
  }
  fs::path dir;
};

TEST_F(OutboxAttributionTest, WritesOneJsonLinePerRecordWithoutTheAppToken) {
  engine::LogCapture log;
  engine::OutboxAttribution outbox;
  outbox.SetFolder(dir);
  outbox.TrackEvent({"early", {}});  // before the start: waits
  // An event tracked before the start is held in memory and creates no file. It comes out as the
  // first line once Start has run.
  EXPECT_FALSE(fs::exists(outbox.OutboxPath()));
  outbox.Start({"the-secret-token", engine::AttributionEnvironment::Production});
  outbox.TrackEvent({"tok", {{"param", "shop"}}});
  outbox.TrackAdRevenue({"local_mediation", 0.5, "USD", "Net", "unit-1", "BOOST"});

  // The outbox is still alive here, so records have to reach the file as they are tracked and not
  // only when the object is destroyed.
  const auto lines = ReadLines(dir / engine::OutboxAttribution::kOutboxFileName);
  // This has to be an ASSERT, since the lines are indexed below.
  ASSERT_EQ(lines.size(), 3u);
  const auto early = nlohmann::json::parse(lines[0]);
  EXPECT_EQ(early["token"], "early");
  const auto event = nlohmann::json::parse(lines[1]);
  EXPECT_EQ(event["kind"], "event");
  EXPECT_EQ(event["partner_parameters"]["param"], "shop");
  EXPECT_EQ(event["environment"], "production");
  EXPECT_DOUBLE_EQ(event["time"].get<double>(), 1798027200.0);
  const auto revenue = nlohmann::json::parse(lines[2]);
  EXPECT_EQ(revenue["kind"], "ad_revenue");
  EXPECT_DOUBLE_EQ(revenue["revenue"].get<double>(), 0.5);
  EXPECT_EQ(revenue["currency"], "USD");
  EXPECT_EQ(revenue["network"], "Net");
  EXPECT_EQ(revenue["ad_unit"], "unit-1");
  EXPECT_EQ(revenue["placement"], "BOOST");
  // The token is searched for in the raw text of each line, so it would be found under any key,
  // and then in the log, where Start writes its own message.
  for (const auto& line : lines) EXPECT_EQ(line.find("the-secret-token"), std::string::npos);
  for (const auto& line : log.Lines()) EXPECT_EQ(line.find("the-secret-token"), std::string::npos) << line;
  EXPECT_TRUE(log.Contains("Attribution: started in production"));
}

TEST_F(OutboxAttributionTest, AppendsAcrossRuns) {
  // Each pass builds and destroys its own outbox on the same folder, like two launches of the
  // game. One event per pass gives 2 lines; opening the file with truncation would leave 1.
  for (int run = 0; run < 2; ++run) {
    engine::OutboxAttribution outbox;
    outbox.SetFolder(dir);
    outbox.Start({"t", engine::AttributionEnvironment::Sandbox});
    outbox.TrackEvent({"open", {}});
  }
  EXPECT_EQ(ReadLines(dir / engine::OutboxAttribution::kOutboxFileName).size(), 2u);
}

TEST_F(OutboxAttributionTest, AnUnwritableFolderIsReportedOnceAndLinesStayInMemory) {
  engine::LogCapture log;
  engine::OutboxAttribution outbox;
  // Neither level of this path exists and the outbox does not create them, so both writes fail.
  // Both records remain readable through Lines(), but the warning appears once, not once per
  // record.
  outbox.SetFolder(dir / "missing" / "deeper");
  outbox.Start({"t", engine::AttributionEnvironment::Sandbox});
  outbox.TrackEvent({"a", {}});
  outbox.TrackEvent({"b", {}});
  EXPECT_EQ(outbox.Lines().size(), 2u);
  int warnings = 0;
  for (const auto& line : log.Lines()) warnings += line.find("cannot write the outbox") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}

}  // namespace
