#pragma once
// One passer-by path: its end points, in order (a passer-by walks from one end to the other).
#include <vector>

#include "engine/core/Handle.h"

class CharPosition {
 public:
  const std::vector<engine::ObjectRef>& Transforms() const { return transforms; }
  void SetTransforms(std::vector<engine::ObjectRef> v) { transforms = std::move(v); }

 private:
  std::vector<engine::ObjectRef> transforms;
};
