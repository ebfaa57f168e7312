#pragma once
// The answer to a path request: either an error (no grid, or the target cannot be reached from the
// start) or the waypoints to walk, start first, as world positions with z = 0.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Path {
  bool error = false;
  std::vector<Vec3> waypoints;
};

}  // namespace engine
