/*
 * Keeps a tree of owned objects with their transforms and components, and carries changes of the
 * tree or of active flags to the scene, the layout version and the shape stamps. Moving an object
 * takes its owning pointer out of one child list and puts it in another, and only then recomputes
 * the active state. RefreshActiveInScene and WalkChildren call each other to push that state down
 * the subtree, running component hooks that may alter the tree or destroy the object in mid-walk.
 * Code that follows a hook therefore goes through a handle before touching members. World
 * transforms are not stored but computed up the parent chain on each call.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Check.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// Turns x and y about the z axis, counter-clockwise for positive degrees: (1, 0) by 90 gives about
// (0, 1). The exit for zero returns the input without rounding.
Vec3 Rotate(Vec3 v, float degrees) {
  if (degrees == 0.0f) return v;
  const float r = degrees * kDegToRad;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

SceneObject::SceneObject() { id_ = ObjectTable().Insert(this); }

SceneObject::~SceneObject() {
  // Children and components die with us; by now Scene::Destroy has run their hooks (or this is a
  // template, which has none). Handles read empty from here on.
  children_.clear();
  // Table entries go first because the loop reads each id from a component that clear() then
  // frees.
  for (auto& c : components_) ComponentTable().Remove(c->id_);
  components_.clear();
  ObjectTable().Remove(id_);
}

std::vector<ObjectRef> SceneObject::ChildrenSnapshot() const {
  std::vector<ObjectRef> out;
  out.reserve(children_.size());
  for (const auto& c : children_) out.emplace_back(c.get());
  return out;
}

// Hands ownership to the caller through out, which stays empty when the child is not in the list.
// The child's parent_ is left as it was; SetParent still needs the old chain.
void SceneObject::DetachChild(SceneObject* child, std::unique_ptr<SceneObject>& out) {
  for (auto it = children_.begin(); it != children_.end(); ++it) {
    if (it->get() == child) {
      out = std::move(*it);
      children_.erase(it);
      StructureTouched();
      return;
    }
  }
}

bool SceneObject::IsDescendantOf(const SceneObject* ancestor) const {
  for (const SceneObject* p = parent_; p; p = p->parent_)
    if (p == ancestor) return true;
  return false;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldTransform) {
  if (destroying_) {
    // Its tree is being torn down: moving it out now would leave it half destroyed (never active
    // again, never freed). It goes with its tree.
    LogError("SetParent: \"" + PathName() + "\" is being destroyed and cannot be moved");
    return;
  }
  // A root given a null parent does not stop here: it runs through the move below and also ends up
  // last among the roots.
  if (parent == parent_ && parent) {
    SetAsLastSibling();
    return;
  }
  if (!ENGINE_EXPECT(parent != this && !(parent && parent->IsDescendantOf(this)),
                     "a parent that is neither the object itself nor one of its descendants"))
    return;
  if (!ENGINE_EXPECT(!parent || parent->scene_ == scene_, "a parent of the same scene (or of the same template)"))
    return;
  if (!ENGINE_EXPECT(scene_ || parent_, "an object of a scene or below a template's root (a template root stays)"))
    return;
  // World values are read through the old parent, so they must be taken before parent_ changes.
  const Vec3 worldPos = Position();
  const float worldRot = Rotation();
  const Vec3 worldScale = LossyScale();

  // Holds the object between the two lists; erasing its slot without this would delete it.
  std::unique_ptr<SceneObject> self;
  if (parent_) {
    parent_->DetachChild(this, self);
  } else if (scene_) {
    for (auto it = scene_->roots_.begin(); it != scene_->roots_.end(); ++it) {
      if (it->get() == this) {
        self = std::move(*it);
        scene_->roots_.erase(it);
        break;
      }
    }
  }
  if (!self) return;
  if (scene_) scene_->StructureChanged();
  // parent_ still names the old parent here, so the old ancestors are stamped. The new chain is
  // stamped by the next line.
  StructureTouched();
  if (parent) parent->StructureTouched();
  // Comes after StructureTouched, which moves the layout version only while the watch is set.
  if (!parent || parent->layoutWatch_ == LayoutWatch::None) UnwatchLayout();
  parent_ = parent;
  if (parent)
    parent->children_.push_back(std::move(self));
  else
    scene_->roots_.push_back(std::move(self));

  if (keepWorldTransform) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    // Local scale is world scale divided by the parent's: world 6 under a parent of 2 gives 3. On
    // an axis where the parent is 0, the world value is used as it is.
    const Vec3 ps = parent ? parent->LossyScale() : Vec3::One();
    SetLocalScale({ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                   ps.z != 0 ? worldScale.z / ps.z : worldScale.z});
  }
  // Last step, since the hooks it runs see the finished move and may destroy this object.
  if (scene_) RefreshActiveInScene(parent ? parent->activeInScene_ : true);
}

int SceneObject::SiblingIndex() const {
  if (!parent_ && !scene_) return 0;
  const auto& list = parent_ ? parent_->children_ : scene_->roots_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

// The index is the final position, counted after the object has left its old slot: in A B C D,
// moving A to 2 gives B C A D.
void SceneObject::SetSiblingIndex(int index) {
  if (!parent_ && !scene_) return;
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  const int current = SiblingIndex();
  if (current < 0) return;
  // The object was found in the list, so the list is not empty and the upper bound is at least 0.
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (index == current) return;
  if (scene_) scene_->StructureChanged();
  if (parent_) parent_->StructureTouched();
  auto self = std::move(list[current]);
  list.erase(list.begin() + current);
  list.insert(list.begin() + index, std::move(self));
}

// Relies on the clamp in SetSiblingIndex to bring the large index down to the last slot.
void SceneObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void SceneObject::SetAsFirstSibling() { SetSiblingIndex(0); }

void SceneObject::SetTag(std::string_view tag) {
  tag_ = tag;
  if (scene_) scene_->LookupChanged();
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  LayoutTouched();
  if (scene_ && !destroying_) RefreshActiveInScene(parent_ ? parent_->activeInScene_ : true);
}

bool SceneObject::ActiveInSceneOrTemplateActive() const {
  if (scene_) return activeInScene_;
  for (const SceneObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

// An unchanged state ends the walk here, so the subtree below is not visited. The new state is
// stored before any hook runs, so hooks and nested calls read it.
void SceneObject::RefreshActiveInScene(bool parentActive) {
  const bool now = scene_ != nullptr && parentActive && activeSelf_ && !destroying_;
  if (now == activeInScene_) return;
  activeInScene_ = now;
  if (scene_) scene_->LookupChanged();
  const ObjectRef self = Handle();
  // Hooks may change the tree; indices are re-checked and every step re-reads the current state.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (!c->created_) continue;  // still being instantiated: its own walk delivers the hooks
    // Tests the member, not the local now, because a hook may have flipped it. If the first
    // component's OnActivated deactivates the object, the nested call deactivates that component,
    // and this loop then finds the second one inactive and leaves it alone.
    if (activeInScene_ && !c->active_) {
      c->active_ = true;
      scene_->ActivityChanged();
      c->OnActivated();
    } else if (!activeInScene_ && c->active_) {
      c->active_ = false;
      scene_->ActivityChanged();
      c->OnDeactivated();
      // A hook that destroyed its own object has had the component halted by the destroy; one that
      // made it active again keeps what that new activation started.
      if (!self.Get()) return;
      if (!c->active_) c->Halt();
    }
    if (!self.Get()) return;
  }
  WalkChildren([](SceneObject& child, bool parentActive) { child.RefreshActiveInScene(parentActive); });
}

void SceneObject::WalkChildren(void (*visit)(SceneObject& child, bool parentActive)) {
  // A hook may destroy, move or add children under us. When the child just visited is no longer where
  // it was, the list shifted: walk it again from the start, so that no child is skipped; those already
  // in the right state return at once. A child added behind the walk is simply reached in turn.
  const ObjectRef self = Handle();
  for (size_t i = 0; i < children_.size();) {
    SceneObject* child = children_[i].get();
    visit(*child, activeInScene_);
    if (!self.Get()) return;
    // The child may have been freed by its visit, so its pointer is only compared, not followed.
    if (i < children_.size() && children_[i].get() == child)
      ++i;
    else
      i = 0;
  }
}

// One tick is shared by the object and its ancestors. With a copy taken at clock 7, a change here
// stamps this chain 8, while untouched siblings stay at 7 or below.
void SceneObject::ShapeTouched() const {
  const uint64_t now = ++shapeClock_;
  for (const SceneObject* o = this; o; o = o->parent_) o->shapeStamp_ = now;
}

void SceneObject::UnwatchLayout() {
  if (layoutWatch_ == LayoutWatch::None) return;  // the pass marks parents before children
  layoutWatch_ = LayoutWatch::None;
  for (auto& c : children_) c->UnwatchLayout();
}

// --- transform -------------------------------------------------------------------------------------

Vec3 SceneObject::TransformPoint(Vec3 local) const {
  // Scale, then rotation, then translation: (1, 0) with scale 2, rotation 90 and position (5, 0)
  // becomes (2, 0), (0, 2), then (5, 2).
  Vec3 p = {local.x * localScale_.x, local.y * localScale_.y, local.z * localScale_.z};
  p = Rotate(p, localRotation_) + localPosition_;
  return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint in reverse order, outermost parent first. An axis with zero scale cannot
// be undone and yields 0.
Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
  Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
  p = Rotate(p - localPosition_, -localRotation_);
  return {localScale_.x != 0 ? p.x / localScale_.x : 0.0f, localScale_.y != 0 ? p.y / localScale_.y : 0.0f,
          localScale_.z != 0 ? p.z / localScale_.z : 0.0f};
}

// The local position is already in the parent's space, so the object's own rotation and scale play
// no part.
Vec3 SceneObject::Position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void SceneObject::SetPosition(Vec3 worldPosition) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition);
}

// Angles are summed without wrapping: 270 under 180 reads 450.
float SceneObject::Rotation() const { return parent_ ? parent_->Rotation() + localRotation_ : localRotation_; }

void SceneObject::SetRotation(float worldDegrees) {
  SetLocalRotation(parent_ ? worldDegrees - parent_->Rotation() : worldDegrees);
}

Vec3 SceneObject::LossyScale() const {
  if (!parent_) return localScale_;
  const Vec3 p = parent_->LossyScale();
  return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

// --- components ----------------------------------------------------------------------------------

Component* SceneObject::AttachComponent(std::unique_ptr<Component> component, bool runLifecycle) {
  Component* c = component.get();
  c->object_ = this;
  c->id_ = ComponentTable().Insert(c);
  components_.push_back(std::move(component));
  StructureTouched();
  if (!scene_) {
    c->created_ = false;  // template component: no hooks, ever
    return c;
  }
  scene_->StructureChanged();
  scene_->RegisterComponent(*c);
  if (!runLifecycle) return c;
  // OnCreated may destroy the component or its object, so the steps after it go through this
  // reference.
  const Ref<Component> ref(c);
  c->created_ = true;
  c->OnCreated();
  // created_ was set before OnCreated, so a hook that toggled the object may already have
  // activated this component; the active_ test prevents a second OnActivated.
  if (ref && activeInScene_ && !c->active_) {
    c->active_ = true;
    scene_->ActivityChanged();
    c->OnActivated();
  }
  return ref.Get();
}

// --- lookups -------------------------------------------------------------------------------------

SceneObject* SceneObject::FindChild(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
    // A match deep under an earlier child wins over a later direct child of the same name.
    if (SceneObject* found = child->FindChild(name)) return found;
  }
  return nullptr;
}

SceneObject* SceneObject::FindDirectChild(std::string_view name) const {
  for (const auto& child : children_)
    if (child->name_ == name) return child.get();
  return nullptr;
}

SceneObject* SceneObject::FindAncestor(std::string_view name) const {
  for (SceneObject* p = parent_; p; p = p->parent_)
    if (p->name_ == name) return p;
  return nullptr;
}

std::string SceneObject::PathName() const { return parent_ ? parent_->PathName() + "/" + name_ : name_; }

}  // namespace engine
