#pragma once
// A component that records the hooks it receives, shared by the engine tests.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/core/SceneObject.h"

namespace probe {

// Every hook of every Probe, in call order, as "<label>:<hook>".
std::vector<std::string>& Journal();

class Probe : public engine::Component {
  ENGINE_REFLECT(Probe)

 public:
  std::string label;
  int frames = 0;
  engine::ObjectRef target;  // a reference field, to check remapping on copy
  engine::Ref<Probe> other;  // a component reference field

  void OnCreated() override { Journal().push_back(label + ":created"); }
  void OnActivated() override { Journal().push_back(label + ":activated"); }
  void OnDeactivated() override { Journal().push_back(label + ":deactivated"); }
  void OnFirstUpdate() override { Journal().push_back(label + ":first"); }
  void OnFrame() override {
    ++frames;
    Journal().push_back(label + ":frame");
  }
};

}  // namespace probe
