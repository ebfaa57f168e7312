#pragma once
// A run on disk: the sampled curves as a CSV with one row per sample and as an SVG chart of the menu's
// gold per minute (and the gold actually earned per minute) over game time, on a logarithmic scale,
// with a marker at each restaurant's arrival; and the milestones as a CSV with one row per restaurant
// (game seconds from the start; -1 = not reached). Each returns false (and says why in `error`) when
// the file cannot be written.
#include <string>

#include "tools/simulate/SimulationResult.h"

class CurveFiles {
 public:
  static bool WriteCsv(const std::string& path, const SimulationResult& result, std::string& error);
  static bool WriteMilestones(const std::string& path, const SimulationResult& result, std::string& error);
  static bool WriteSvg(const std::string& path, const SimulationResult& result, std::string& error);
};
