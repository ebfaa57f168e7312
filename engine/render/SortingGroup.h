#pragma once
// Makes a subtree draw as one unit: every renderer below the group's object sorts among the rest of
// the world with the group's layer and order (and, in the Characters layer, the group object's y),
// and inside the group by its own layer, its own order, then hierarchy order (pre-order). A character
// assembled from parts carries one, so its head never slips behind its own legs or another customer.
// Nested groups draw as part of the outermost one.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/render/DrawVersion.h"
#include "engine/render/SortingLayer.h"

namespace engine {

class SortingGroup : public Component {
  ENGINE_REFLECT(SortingGroup)

 public:
  SortingLayer Layer() const { return layer; }
  void SetLayer(SortingLayer l) { version_.Change(layer, l); }
  int Order() const { return order; }
  void SetOrder(int o) { version_.Change(order, o); }

  // Moves with every setter call (DrawVersion).
  const uint32_t& RenderVersion() const { return version_.Value(); }

 private:
  SortingLayer layer = SortingLayer::Characters;
  int order = 0;
  DrawVersion version_;
};

}  // namespace engine
