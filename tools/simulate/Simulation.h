#pragma once
// One simulated play-through: the real content and the real game scene in the headless game host,
// stepped at a fixed 1/60 s as fast as the machine allows, played by the Autoplayer through the
// pointer path, on an in-memory saved game. The UTC clock follows game time, and moves on by the
// length of each absence: the game loses focus, the clock jumps, the game regains focus (and offers
// its offline gold).
//
// Repeatable: the same options (seed included) give the same SimulationResult, apart from the
// machine's figures (wall seconds, resident memory).
#include <cstdint>
#include <string>

#include "game/autoplayer/Autoplayer.h"
#include "tools/simulate/SimulationResult.h"

struct SimulationOptions {
  uint64_t seed = 1;
  std::string contentDir;      // empty: the game's default
  int renovations = -1;        // stop after this many renovations (and the next opening); -1: whole cities
  int cities = 1;              // with renovations -1: play until the last restaurant of this city is finished
  double maxGameHours = 96.0;  // give up after this much game time
  double stallMinutes = 60.0;  // nothing bought for this long: the run has stalled
  bool absences = true;
  double sessionMinutes = 45.0;      // game time played between two absences
  double absenceMinutes = 180.0;     // length of one absence (UTC clock only: the game does not run)
  double sampleSeconds = 10.0;       // period of the curves
  double startClock = 1798012800.0;  // 2026-12-23 08:00:00 UTC
  bool verbose = false;              // the game's own log on stderr
  bool traceTouches = false;         // every touch of the player on stderr, with its game time and purpose
  AutoplayerSettings player;
};

class Simulation {
 public:
  explicit Simulation(SimulationOptions options) : options_(std::move(options)) {}

  // Plays until the goal is reached, the run stalls or the time cap is hit. Returns the host's exit
  // code: 0 when the game ran (see Result() for how far it got), non-zero for a content error.
  int Run();
  const SimulationResult& Result() const { return result_; }
  const SimulationOptions& Options() const { return options_; }

 private:
  SimulationOptions options_;
  SimulationResult result_;
};
