#pragma once
// What makes a restaurant look alive in a still picture, counted among what is on screen now (inside
// the visible part of the world, clear of the top and bottom bars): customers sitting at their seats,
// staff on the move, and the rings and bubbles that show work under way; and the bubbles that a still
// would show cut by the screen's edge or a bar, which a good moment has none of.
#include <string>

namespace engine {
class Scene;
}

struct LivelyCount {
  int customers = 0;     // customers on screen, wherever they are
  int seated = 0;        // of those, sitting at their seat (arrived, not walking)
  int staff = 0;         // staff of every kind on screen
  int walkingStaff = 0;  // of those, walking
  int rings = 0;         // progress rings (ordering, cooking) with a quarter filled or more
  int bubbles = 0;       // order bubbles and speech bubbles
  int cutBubbles = 0;    // bubbles running off the screen or under the bars (they look broken in a still)

  std::string ToString() const;
};

struct LivelyNeed {
  int seated = 2;
  int walkingStaff = 1;
  int ringsOrBubbles = 1;

  bool MetBy(const LivelyCount& c) const {
    return c.seated >= seated && c.walkingStaff >= walkingStaff && c.rings + c.bubbles >= ringsOrBubbles &&
           c.cutBubbles == 0;
  }
};

class Liveliness {
 public:
  static LivelyCount Count(const engine::Scene& scene);
};
