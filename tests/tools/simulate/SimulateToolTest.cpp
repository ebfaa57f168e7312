// The simulate tool through the built program, on the first restaurant: the same seed writes the
// same report and the same curves (apart from the memory column), the files hold what they promise
// (a CSV row per sample, a milestone row per restaurant, a chart with its curves), and an output
// that cannot be written is named in the message and ends the run with exit code 3. Skipped when the
// tool has not been built next to the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/tools/BuiltToolTest.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path) {
  std::ifstream f(path);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream s(text);
  for (std::string line; std::getline(s, line);) out.push_back(line);
  return out;
}

// The CSV's columns without the last one (the machine's resident memory).
std::string WithoutLastColumn(const std::string& csv) {
  std::string out;
  for (const std::string& line : Lines(csv)) out += line.substr(0, line.rfind(',')) + "\n";
  return out;
}

class SimulateToolTest : public BuiltToolTest {
 protected:
  SimulateToolTest() : BuiltToolTest("simulate") {}

  // The first restaurant to its renovation, every output in `dir`.
  ToolOutcome FirstRestaurant(const fs::path& dir) const {
    fs::create_directories(dir);
    return Tool("--seed 7 --renovations 1 --max-hours 3 --csv " + (dir / "curves.csv").string() + " --svg " +
                (dir / "curves.svg").string() + " --milestones " + (dir / "milestones.csv").string() + " --report " +
                (dir / "report.txt").string());
  }
};

TEST_F(SimulateToolTest, SameSeedWritesTheSameReportAndCurves) {
  const ToolOutcome first = FirstRestaurant(folder / "a");
  ASSERT_EQ(first.code, 0) << first.output;
  const ToolOutcome second = FirstRestaurant(folder / "b");
  ASSERT_EQ(second.code, 0) << second.output;

  const std::string report = ReadFile(folder / "a" / "report.txt");
  EXPECT_NE(report.find("1 renovation(s) done and the next restaurant opened"), std::string::npos) << report;
  EXPECT_EQ(report, ReadFile(folder / "b" / "report.txt"));
  EXPECT_EQ(WithoutLastColumn(ReadFile(folder / "a" / "curves.csv")),
            WithoutLastColumn(ReadFile(folder / "b" / "curves.csv")));
  EXPECT_NE(first.output.find("resident memory"), std::string::npos) << "the machine part is printed too";
}

TEST_F(SimulateToolTest, FilesHoldTheMilestonesAndTheCurves) {
  const ToolOutcome run = FirstRestaurant(folder);
  ASSERT_EQ(run.code, 0) << run.output;

  // Milestones: the Snack Bar passed each of them in order, the Diner was reached.
  const std::vector<std::string> milestones = Lines(ReadFile(folder / "milestones.csv"));
  ASSERT_EQ(milestones.size(), 3u) << "a header and a row per restaurant";
  EXPECT_EQ(milestones[0].rfind("restaurant,name,arrived,opened,finished,can_renovate,renovated,", 0), 0u);
  std::vector<double> times;
  std::stringstream row(milestones[1]);
  std::string cell;
  for (int column = 0; std::getline(row, cell, ','); ++column)
    if (column == 1)
      EXPECT_EQ(cell, "Snack Bar");
    else if (column >= 2 && column <= 6)
      times.push_back(std::stod(cell));
  ASSERT_EQ(times.size(), 5u);
  for (size_t i = 1; i < times.size(); ++i) EXPECT_GE(times[i], times[i - 1]) << "milestone " << i;
  EXPECT_GT(times[2], 20 * 60.0) << "the finish takes minutes of game time";
  EXPECT_NE(milestones[2].find(",Diner,"), std::string::npos);

  // Curves: one row per 10 s of game time, with the menu's rate rising in the first restaurant.
  const std::vector<std::string> curves = Lines(ReadFile(folder / "curves.csv"));
  ASSERT_GT(curves.size(), static_cast<size_t>(times[4] / 10.0));
  EXPECT_EQ(curves[0],
            "game_seconds,restaurant,name,gold,gems,menu_gold_per_minute,earned_gold_per_minute,resident_kb");
  std::vector<double> rates;
  for (size_t i = 1; i < curves.size(); ++i) {
    std::stringstream line(curves[i]);
    std::vector<std::string> cells;
    for (std::string c; std::getline(line, c, ',');) cells.push_back(c);
    ASSERT_EQ(cells.size(), 8u) << curves[i];
    if (cells[2] == "Snack Bar") rates.push_back(std::stod(cells[5]));
  }
  ASSERT_GT(rates.size(), 100u);
  EXPECT_GT(rates.back(), rates.front() * 10) << "the first restaurant's menu earns far more at its end";

  const std::string svg = ReadFile(folder / "curves.svg");
  EXPECT_EQ(svg.rfind("<svg", 0), 0u);
  EXPECT_NE(svg.find("</svg>"), std::string::npos);
  EXPECT_NE(svg.find("<polyline"), std::string::npos);
  EXPECT_NE(svg.find("Snack Bar"), std::string::npos) << "restaurants are marked on the chart";
}

TEST_F(SimulateToolTest, AnOutputThatCannotBeWrittenIsNamedAndEndsWithCode3) {
  // A regular file where a folder is needed: nothing can be created below it.
  const fs::path blocker = folder / "not-a-folder";
  std::ofstream(blocker) << "x";
  const std::string path = (blocker / "out.txt").string();
  for (const std::string flag : {"--csv", "--svg", "--milestones", "--report"}) {
    // The curves are written by default: each goes nowhere unless it is the output under test.
    std::string args = "--seed 7 --renovations 0";
    args += flag == "--csv" ? " --csv " + path : std::string(" --csv ''");
    args += flag == "--svg" ? " --svg " + path : std::string(" --svg ''");
    if (flag != "--csv" && flag != "--svg") args += " " + flag + " " + path;
    const ToolOutcome run = Tool(args);
    EXPECT_EQ(run.code, 3) << flag << ": " << run.output;
    EXPECT_NE(run.output.find(path), std::string::npos) << flag << ": " << run.output;
  }
}

}  // namespace
