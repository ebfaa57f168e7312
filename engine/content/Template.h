#pragma once
// A template: a tree of scene objects with components and field values, loaded from content and kept
// outside any scene. Copies are made with Scene::Instantiate(*template->Root(), parent). A scene file is
// a template with several roots.
//
// Template objects never receive lifecycle hooks and are never active in a scene.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/SceneObject.h"

namespace engine {

class Template : public Asset {
 public:
  Template();
  ~Template() override;

  // The first root (the only one for an ordinary template); nullptr before it is built.
  SceneObject* Root() const { return roots_.empty() ? nullptr : roots_.front().get(); }
  size_t RootCount() const { return roots_.size(); }
  SceneObject* RootAt(size_t i) const { return i < roots_.size() ? roots_[i].get() : nullptr; }
  std::vector<const SceneObject*> Roots() const;

  // A new object of this template (no scene, no lifecycle), added as a root when `parent` is null.
  SceneObject* CreateObject(std::string_view name, SceneObject* parent = nullptr);
  // Takes a parentless template object as a new root.
  SceneObject* AdoptRoot(std::unique_ptr<SceneObject> root);
  void Clear();

  bool IsBuilt() const { return built_; }
  void SetBuilt(bool built) { built_ = built; }
  bool IsBuilding() const { return building_; }
  void SetBuilding(bool building) { building_ = building; }

 private:
  std::vector<std::unique_ptr<SceneObject>> roots_;
  bool built_ = false;
  bool building_ = false;
};

}  // namespace engine
