#pragma once
// Base of every game component. OnCreated runs LoadComponents, where a class fills the references the
// content left empty (by name, by type); a reference set in the content always wins over a lookup.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/core/SceneObject.h"

class BaseBehaviour : public engine::Component {
  ENGINE_REFLECT(BaseBehaviour)

 public:
  void OnCreated() override;
  void OnFirstUpdate() override {}
  // Authoring reset (outside play): reload references, then defaults.
  virtual void OnAuthoringReset();
  // OnFrame ("each frame") is Component's: a class overrides it, and an override never calls the base
  // one (the default tells the scene that the component has no frame hook).
  virtual void OnFixedStep() {}
  void OnActivated() override {}
  void OnDeactivated() override {}
  virtual void LoadComponents() {}
  virtual void ResetValue() {}

  // Depth-first, pre-order search among the descendants of this component's object (itself excluded):
  // a match deep under the first child wins over a direct second child of the same name.
  engine::SceneObject* FindChildByName(std::string_view name) const;
  static engine::SceneObject* FindChildByName(const engine::SceneObject* top, std::string_view name);
  // The nearest ancestor with that name; the starting object itself is not tested.
  engine::SceneObject* FindParentByName(std::string_view name) const;
  static engine::SceneObject* FindParentByName(const engine::SceneObject* start, std::string_view name);
};
