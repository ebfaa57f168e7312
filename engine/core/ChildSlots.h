#pragma once
// Places the children of its object at authored local positions: child i at positions[i] (children
// past the list keep their own). Content uses it where code makes copies under a container (dish
// stations under a menu, machine spots under a dish), so the copies land where the layout wants them.
// Applied when created and whenever the number of children changes (checked once a frame).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace engine {

class ChildSlots : public Component {
  ENGINE_REFLECT(ChildSlots)

 public:
  const std::vector<Vec3>& Positions() const { return positions; }
  void SetPositions(std::vector<Vec3> p) {
    positions = std::move(p);
    Apply();
  }
  void Apply();

  void OnCreated() override { Apply(); }
  void OnFrame() override;

 private:
  std::vector<Vec3> positions;
  size_t appliedCount = static_cast<size_t>(-1);
};

}  // namespace engine
