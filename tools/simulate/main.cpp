// simulate: plays the real game headless and fast-forward with the autoplayer, and reports how long
// each restaurant takes, the purse at each milestone, the gold per minute over time (CSV and SVG),
// the speed of the simulation and its resident memory.
//
// Exit codes: 0 the goal was reached; 1 the run stalled or ran out of game time; 2 the content did
// not load; 3 an output file could not be written; CLI11's own codes for bad flags.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <limits>

#include "engine/core/EngineContext.h"
#include "game/app/FlagCheck.h"
#include "game/app/GameTypes.h"
#include "tools/simulate/CurveFiles.h"
#include "tools/simulate/Simulation.h"
#include "tools/simulate/SimulationReport.h"

int main(int argc, char** argv) {
  // The engine state of this run (services, handle tables, scenes), ended when main returns.
  engine::ScopedEngineContext engineContext;
  RegisterGameTypes();
  SimulationOptions options;
  std::string csvPath = "simulation.csv";
  std::string svgPath = "simulation.svg";
  std::string reportPath;
  std::string milestonesPath;
  bool noAbsences = false;
  bool noAds = false;

  CLI::App app{"Plays Snack Town fast-forward with a keen autoplayer and reports the balance of the content."};
  app.add_option("--seed", options.seed, "Random seed; the same seed gives the same report (default 1)")
      ->check(FlagCheck::Whole(0, std::numeric_limits<uint64_t>::max()));
  app.add_option("--content-dir", options.contentDir, "Folder of the game content (default: the game's own)")
      ->check(FlagCheck::NotEmpty("a folder"));
  app.add_option("--renovations", options.renovations,
                 "Stop once this many renovations are done and the next restaurant is open "
                 "(default: play until the last restaurant of the first city is finished)")
      ->check(FlagCheck::Whole(0, 1000));
  app.add_option("--cities", options.cities,
                 "Without --renovations: play on until the last restaurant of this city is finished, travelling "
                 "on from each city's last restaurant (default 1: the first city)")
      ->check(FlagCheck::Whole(1, 100));
  app.add_option("--max-hours", options.maxGameHours, "Give up after this many hours of game time (default 96)")
      ->check(FlagCheck::RealAbove(0, 100000));
  app.add_option("--stall-minutes", options.stallMinutes,
                 "A run with nothing bought for this many minutes of game time has stalled (default 60)")
      ->check(FlagCheck::RealAbove(0, 1e6));
  app.add_option("--session-minutes", options.sessionMinutes, "Game minutes played between absences (default 45)")
      ->check(FlagCheck::RealAbove(0, 1e6));
  app.add_option("--absence-minutes", options.absenceMinutes, "Length of one absence in minutes (default 180)")
      ->check(FlagCheck::Real(0, 1e6));
  app.add_flag("--no-absences", noAbsences, "Play without ever leaving the game");
  app.add_flag("--no-ads", noAds, "The player refuses every rewarded offer");
  app.add_option("--think", options.player.thinkSeconds, "Seconds the player takes between two touches (default 0.35)")
      ->check(FlagCheck::Real(0.02, 10.0));
  app.add_option("--sample-seconds", options.sampleSeconds, "Period of the curves in game seconds (default 10)")
      ->check(FlagCheck::Real(1.0, 3600.0));
  app.add_option("--csv", csvPath, "Write the curves here as CSV (empty: not written; default simulation.csv)");
  app.add_option("--svg", svgPath,
                 "Write the gold-per-minute chart here as SVG (empty: not written; default simulation.svg)");
  app.add_option("--milestones", milestonesPath, "Write the milestones of each restaurant here as CSV")
      ->check(FlagCheck::NotEmpty("a file name"));
  app.add_option("--report", reportPath, "Also write the game part of the report (the same for the same seed) here")
      ->check(FlagCheck::NotEmpty("a file name"));
  app.add_flag("--verbose", options.verbose, "Print the game's own log");
  app.add_flag("--trace-touches", options.traceTouches, "Print every touch of the player with its game time");
  CLI11_PARSE(app, argc, argv);
  options.absences = !noAbsences;
  options.player.watchAds = !noAds;

  Simulation simulation(options);
  const int hostCode = simulation.Run();
  if (hostCode != 0) return hostCode;  // the host has said what went wrong

  const SimulationResult& result = simulation.Result();
  const std::string game = SimulationReport::Game(options, result);
  std::fputs(game.c_str(), stdout);
  std::fputs(SimulationReport::Machine(result).c_str(), stdout);

  int code = result.completed ? 0 : 1;
  std::string error;
  if (!csvPath.empty() && !CurveFiles::WriteCsv(csvPath, result, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    code = 3;
  }
  if (!svgPath.empty() && !CurveFiles::WriteSvg(svgPath, result, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    code = 3;
  }
  if (!milestonesPath.empty() && !CurveFiles::WriteMilestones(milestonesPath, result, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    code = 3;
  }
  if (!reportPath.empty()) {
    std::ofstream f(reportPath);
    f << game;
    if (!f) {
      std::fprintf(stderr, "%s: could not be written\n", reportPath.c_str());
      code = 3;
    }
  }
  if (!result.completed) std::fprintf(stderr, "simulate: %s\n", result.failure.c_str());
  return code;
}
