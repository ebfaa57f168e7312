#pragma once
// The sampled curves of a run on disk: a CSV with one row per sample, and an SVG chart of the menu's
// gold per minute (and the gold actually earned per minute) over game time, on a logarithmic scale,
// with a marker at each restaurant's arrival. Both return false (and say why in `error`) when the
// file cannot be written.
#include <string>

#include "tools/simulate/SimulationResult.h"

class CurveFiles {
 public:
  static bool WriteCsv(const std::string& path, const SimulationResult& result, std::string& error);
  static bool WriteSvg(const std::string& path, const SimulationResult& result, std::string& error);
};
