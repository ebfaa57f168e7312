#pragma once
// The floor of a game frame: characters each moved one frame's step towards the next corner of a walk
// of four corners, nothing else — the movement a frame cannot do without. The frame benchmarks time it
// in the same run as the frame, so that a loaded machine reads as a ratio.
#include <cmath>
#include <vector>

#include "engine/core/Math.h"

namespace bench {

class BareMovement {
 public:
  explicit BareMovement(int characters) : walkers_(static_cast<size_t>(characters)) {
    for (size_t i = 0; i < walkers_.size(); ++i)
      walkers_[i] = {{-3.0f + 0.1f * static_cast<float>(i), -2.0f, 0.0f}, static_cast<int>(i % 4)};
  }

  void Frame(double seconds) {
    static constexpr engine::Vec3 kCorners[4] = {{-3, -2, 0}, {3, -2, 0}, {3, 4, 0}, {-3, 4, 0}};
    constexpr float kSpeed = 1.5f;  // units a second
    const float step = kSpeed * static_cast<float>(seconds);
    for (Walker& w : walkers_) {
      const engine::Vec3 to = kCorners[w.corner] - w.position;
      const float distance = std::sqrt(to.x * to.x + to.y * to.y);
      if (distance <= step) {
        w.position = kCorners[w.corner];
        w.corner = (w.corner + 1) % 4;
      } else {
        w.position = w.position + to * (step / distance);
      }
    }
  }
  const void* Data() const { return walkers_.data(); }

 private:
  struct Walker {
    engine::Vec3 position;
    int corner = 0;
  };
  std::vector<Walker> walkers_;
};

}  // namespace bench
