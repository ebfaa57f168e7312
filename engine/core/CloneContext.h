#pragma once
// Copying a tree of objects (instantiating a template, nesting one template in another): which copy each
// original object and component became, so references inside the copied subtree point at the copies.
#include <unordered_map>

#include "engine/core/Handle.h"

namespace engine {

class SceneObject;

class CloneContext {
 public:
  void MapObject(const SceneObject* original, SceneObject* copy) { objects_[original] = copy; }
  void MapComponent(const void* original, void* copy) { components_[original] = copy; }

  ObjectRef Map(const ObjectRef& ref) const;
  // The copy made of the component at `original`, or nullptr when it was not copied.
  void* CopyOf(const void* original) const {
    auto it = components_.find(original);
    return it == components_.end() ? nullptr : it->second;
  }
  template <class T>
  Ref<T> Map(const Ref<T>& ref) const {
    const T* original = ref.Get();
    if (!original) return ref;
    void* copy = CopyOf(static_cast<const void*>(original));
    return copy ? Ref<T>(static_cast<T*>(copy)) : ref;
  }

 private:
  std::unordered_map<const SceneObject*, SceneObject*> objects_;
  std::unordered_map<const void*, void*> components_;
};

}  // namespace engine
