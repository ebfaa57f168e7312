#pragma once
// The simulator's printed report. The game section (milestones, purses, the player's touches) is
// the same for the same seed and content; the machine section (speed, resident memory) is not, and
// comes last so that a comparison can stop before it.
#include <string>

#include "tools/simulate/Simulation.h"

class SimulationReport {
 public:
  static std::string Game(const SimulationOptions& options, const SimulationResult& result);
  static std::string Machine(const SimulationResult& result);
  // "1:02:03" (hours unbounded); "-" for a moment never reached.
  static std::string Clock(double seconds);
};
