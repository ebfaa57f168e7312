#pragma once
// A scene object: name, tag, ordered children, a 2D transform (position/scale in 3D, rotation about z)
// and an active flag. It owns its components and its children.
//
// Contracts:
// - "Active in the scene" = the object and all its ancestors are active, and the object belongs to a
//   scene. Template objects (loaded content, not yet copied into a scene) are never active in a scene
//   and never receive lifecycle hooks.
// - SetActive walks the subtree in pre-order and calls OnActivated/OnDeactivated on every component
//   whose state changes. Hooks may destroy, move or add objects meanwhile: no other child is skipped,
//   and every object still in the subtree ends in the state of its parent.
// - Pointers returned by lookups are for immediate use; hold an ObjectRef or Ref<T> across frames.
// - Changing children while walking them is the caller's business: walk a copy (ChildrenSnapshot) or
//   backwards when the walk may reparent or destroy.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Scene;
class Component;

class SceneObject {
 public:
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  ObjectRef Handle() const { return ObjectRef(id_); }
  HandleId Id() const { return id_; }
  Scene* GetScene() const { return scene_; }

  const std::string& Name() const { return name_; }
  void SetName(std::string_view name) { name_ = name; }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string_view tag);
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  // --- hierarchy -------------------------------------------------------------------------------
  SceneObject* Parent() const { return parent_; }
  size_t ChildCount() const { return children_.size(); }
  SceneObject* Child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
  std::vector<ObjectRef> ChildrenSnapshot() const;
  // Moves this object under `parent` (nullptr: the scene root), as its last child. With
  // keepWorldTransform the world position, rotation and scale stay as they were. Refused (logged) for
  // an object whose destroy is under way: it goes with its tree.
  void SetParent(SceneObject* parent, bool keepWorldTransform = true);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  bool IsDescendantOf(const SceneObject* ancestor) const;

  // --- activity ---------------------------------------------------------------------------------
  void SetActive(bool active);
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInScene() const { return activeInScene_; }

  // --- transform (2D: rotation in degrees about z; z of positions is kept for depth) -------------
  Vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) {
    if (p != localPosition_) TransformTouched();
    localPosition_ = p;
  }
  float LocalRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees) {
    if (degrees != localRotation_) TransformTouched();
    localRotation_ = degrees;
  }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) {
    if (s != localScale_) TransformTouched();
    localScale_ = s;
  }
  // Moves with every change of the local transform, so the render walk can keep what it placed for
  // an object whose transform and ancestors' transforms stand (only these setters write it).
  uint32_t TransformVersion() const { return transformVersion_; }

  // --- shape stamp -----------------------------------------------------------------------------
  // Set from a process-wide clock on an object made, and on an object and all its ancestors when
  // its children are added, removed or reordered or a component is added to it: a subtree whose
  // stamp is not past the clock read when a copy of its shape was taken still has the same
  // objects, in the same order, with the same components.
  uint64_t ShapeStamp() const { return shapeStamp_; }
  static uint64_t ShapeClock() { return shapeClock_; }

  Vec3 Position() const;
  void SetPosition(Vec3 worldPosition);
  float Rotation() const;
  void SetRotation(float worldDegrees);
  Vec3 LossyScale() const;
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  // --- components --------------------------------------------------------------------------------
  // Creates a component of class T. On an object of a scene it runs OnCreated (and OnActivated when
  // the object is active in the scene) before returning.
  template <class T>
  T* AddComponent() {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>();
    T* raw = owned.get();
    AttachComponent(std::move(owned));
    return raw;
  }
  // Adds an already constructed component (used by the content loader and by cloning).
  Component* AttachComponent(std::unique_ptr<Component> component, bool runLifecycle = true);

  size_t ComponentCount() const { return components_.size(); }
  Component* ComponentAt(size_t i) const { return i < components_.size() ? components_[i].get() : nullptr; }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  // First T on this object or below it, pre-order; inactive objects are skipped unless asked for.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInSceneOrTemplateActive()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  // Every T on this object and below it, pre-order.
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !ActiveInSceneOrTemplateActive()) return;
    GetComponents<T>(out);
    for (const auto& child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
  }
  // First T on this object or one of its ancestors.
  template <class T>
  T* GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }

  // --- layout watch ----------------------------------------------------------------------------
  // The UI layout pass (engine/ui/Canvas) marks every object it reads: its transform, active flag,
  // children and components (All), or, for the object carrying the canvas, all but its transform
  // (Structure), which follows the camera and feeds no layout. Any change of what is watched moves
  // LayoutVersion(), so a pass can be skipped while the version stands where the last one left it.
  // An object moved under a parent that is not watched is no longer watched, nor is its subtree.
  // UI components whose fields feed the layout call LayoutChanged() when those change.
  enum class LayoutWatch : uint8_t { None, Structure, All };
  void WatchLayout(LayoutWatch watch) {
    if (watch > layoutWatch_) layoutWatch_ = watch;
  }
  static uint64_t LayoutVersion() { return layoutVersion_; }
  static void LayoutChanged() { ++layoutVersion_; }

  // --- lookups by name -------------------------------------------------------------------------
  // Depth-first, pre-order among the descendants (this object excluded); first match wins.
  SceneObject* FindChild(std::string_view name) const;
  // First direct child with that name.
  SceneObject* FindDirectChild(std::string_view name) const;
  // Nearest ancestor with that name (this object excluded).
  SceneObject* FindAncestor(std::string_view name) const;
  // Path of names from the scene root (or template root), joined by '/'; for messages.
  std::string PathName() const;

 private:
  friend class Scene;
  friend class ObjectFactory;
  friend class Template;
  SceneObject();

  // Template objects have no scene; their "active" is their own flag chain, used by the lookups so
  // that a template's inactive branches are skipped as they would be in a scene.
  bool ActiveInSceneOrTemplateActive() const;
  void RefreshActiveInScene(bool parentActive);
  // Visits every child in order with this object's active-in-scene state, safe against hooks that
  // change the list during the walk (see the .cpp). Stops when this object is destroyed.
  void WalkChildren(void (*visit)(SceneObject& child, bool parentActive));
  void DetachChild(SceneObject* child, std::unique_ptr<SceneObject>& out);
  // A change of this object's children or components.
  void StructureTouched() const {
    LayoutTouched();
    ShapeTouched();
  }
  // A change the layout reads (children, components, the active flag).
  void LayoutTouched() const {
    if (layoutWatch_ != LayoutWatch::None) LayoutChanged();
  }
  void ShapeTouched() const;
  void UnwatchLayout();
  void TransformTouched() {
    ++transformVersion_;
    if (layoutWatch_ == LayoutWatch::All) LayoutChanged();
  }

  // Process-wide: scenes run on one thread, and a change in one scene only costs another a pass.
  static inline uint64_t layoutVersion_ = 0;
  static inline uint64_t shapeClock_ = 0;

  HandleId id_;
  Scene* scene_ = nullptr;
  SceneObject* parent_ = nullptr;
  std::string name_;
  std::string tag_;
  bool activeSelf_ = true;
  bool activeInScene_ = false;
  bool destroying_ = false;
  LayoutWatch layoutWatch_ = LayoutWatch::None;
  uint32_t transformVersion_ = 0;
  mutable uint64_t shapeStamp_ = ++shapeClock_;
  Vec3 localPosition_;
  float localRotation_ = 0.0f;
  Vec3 localScale_ = Vec3::One();
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
