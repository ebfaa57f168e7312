/*
 * Searches the live scene tree and turns what it finds into screen points where a press would
 * land. Lookups by name, class or tag share one recursive walk that stops as soon as its visitor
 * returns true; the collecting methods return false from the visitor so that the walk covers the
 * whole active tree. The point methods try a short fixed list of candidates and accept the first
 * one that passes the UI or physics raycast. Methods that return bool and fill a point write it
 * only on success, so callers must check the result before reading it.
 */
#include "game/autoplayer/AutoplayerEyes.h"

#include <algorithm>
#include <array>

#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace {
// Fractions of a rectangle tried, centre first: a press near an edge could miss a rounded button.
constexpr std::array<engine::Vec2, 5> kInnerPoints = {
    {{0.5f, 0.5f}, {0.35f, 0.5f}, {0.65f, 0.5f}, {0.5f, 0.35f}, {0.5f, 0.65f}}};
// World taps keep this share of the screen away from its edges, where a thumb does not reach well.
constexpr float kEdgeMargin = 0.03f;

// The margin is a share of each dimension: on a 1000 by 2000 screen a margin of 0.1 accepts x from
// 100 to 900 and y from 200 to 1800. A margin of 0 accepts the whole screen, borders included.
bool OnScreen(engine::Vec2 p, float margin) {
  const float w = static_cast<float>(engine::Screen::Width());
  const float h = static_cast<float>(engine::Screen::Height());
  return p.x >= w * margin && p.x <= w * (1.0f - margin) && p.y >= h * margin && p.y <= h * (1.0f - margin);
}

// With no current event system nothing can cover the point, so the answer is false and world taps
// may go on. UiTapPoint treats the same case as a failure.
bool UnderUi(engine::Vec2 screen) {
  engine::EventSystem* events = engine::EventSystem::Current();
  return events && events->Raycast(screen) != nullptr;
}

// Pre-order search: the object is tested before its children, and the first accepted one ends the
// whole recursion. An inactive object cuts off its entire subtree unless includeInactive is set.
// The loop indexes the live child list, so a visitor must not add, remove or reparent objects.
template <class Visit>
engine::SceneObject* Walk(engine::SceneObject* object, const Visit& visit, bool includeInactive = false) {
  if (!object || (!includeInactive && !object->ActiveInScene())) return nullptr;
  if (visit(*object)) return object;
  for (size_t i = 0; i < object->ChildCount(); ++i)
    if (engine::SceneObject* found = Walk(object->Child(i), visit, includeInactive)) return found;
  return nullptr;
}

// Roots are tried in scene order, and includeInactive keeps its default, so scene-wide searches
// see active objects only.
template <class Visit>
engine::SceneObject* WalkScene(const engine::Scene& scene, const Visit& visit) {
  for (size_t i = 0; i < scene.RootCount(); ++i)
    if (engine::SceneObject* found = Walk(scene.Root(i), visit)) return found;
  return nullptr;
}

// Returns the first match in component order. Empty slots and components without a registered type
// are passed over.
engine::Component* ComponentOfClass(const engine::SceneObject& object, const engine::TypeInfo& type) {
  const engine::TypeRegistry& registry = engine::TypeRegistry::Get();
  for (size_t i = 0; i < object.ComponentCount(); ++i) {
    engine::Component* c = object.ComponentAt(i);
    const engine::TypeInfo* t = c ? registry.TypeOf(*c) : nullptr;
    if (t && t->IsA(type)) return c;
  }
  return nullptr;
}
}  // namespace

engine::SceneObject* AutoplayerEyes::FindActive(engine::SceneObject* root, std::string_view name) {
  return Walk(root, [name](const engine::SceneObject& o) { return o.Name() == name; });
}

engine::SceneObject* AutoplayerEyes::FindActive(const engine::Scene& scene, std::string_view name) {
  return WalkScene(scene, [name](const engine::SceneObject& o) { return o.Name() == name; });
}

// A name match anywhere in the tree beats a class match, even when the component sits higher up,
// because the class search starts only after the name search has failed.
engine::SceneObject* AutoplayerEyes::FindControl(engine::SceneObject* root, std::string_view name) {
  if (engine::SceneObject* o = FindActive(root, name)) return o;
  engine::Component* c = FindComponent(root, name);
  return c ? c->Object() : nullptr;
}

// Two separate passes keep the order of FindControl, name before class. FindComponent cannot serve
// as the second pass because it walks active objects only.
engine::SceneObject* AutoplayerEyes::FindControlAnywhere(engine::SceneObject* root, std::string_view name) {
  if (engine::SceneObject* o = Walk(
          root, [name](const engine::SceneObject& x) { return x.Name() == name; }, true))
    return o;
  const engine::TypeInfo* type = engine::TypeRegistry::Get().Find(name);
  if (!type) return nullptr;
  return Walk(
      root, [type](const engine::SceneObject& x) { return ComponentOfClass(x, *type) != nullptr; }, true);
}

engine::Component* AutoplayerEyes::FindComponent(engine::SceneObject* root, std::string_view className) {
  const engine::TypeInfo* type = engine::TypeRegistry::Get().Find(className);
  if (!type) return nullptr;
  engine::Component* found = nullptr;
  // Walk returns the object, not the component, so the visitor leaves the component in `found` as
  // it tests. A failed test stores null there, which means `found` is still null when the walk
  // ends without a match.
  Walk(root, [&](const engine::SceneObject& o) { return (found = ComponentOfClass(o, *type)) != nullptr; });
  return found;
}

engine::Component* AutoplayerEyes::FindComponent(const engine::Scene& scene, std::string_view className) {
  const engine::TypeInfo* type = engine::TypeRegistry::Get().Find(className);
  if (!type) return nullptr;
  engine::Component* found = nullptr;
  WalkScene(scene, [&](const engine::SceneObject& o) { return (found = ComponentOfClass(o, *type)) != nullptr; });
  return found;
}

// An unknown class name or a component of an unregistered type gives false.
bool AutoplayerEyes::IsA(const engine::Component& component, std::string_view className) {
  const engine::TypeRegistry& registry = engine::TypeRegistry::Get();
  const engine::TypeInfo* type = registry.Find(className);
  const engine::TypeInfo* own = registry.TypeOf(component);
  return type && own && own->IsA(*type);
}

engine::Component* AutoplayerEyes::FindComponentIf(engine::SceneObject* root,
                                                   const std::function<bool(std::string_view className)>& test) {
  const engine::TypeRegistry& registry = engine::TypeRegistry::Get();
  engine::Component* found = nullptr;
  Walk(root, [&](const engine::SceneObject& o) {
    // The test receives the component's own class name only, so unlike FindComponent it does not
    // match a derived class by the name of its base. Once something is found, the loop condition
    // keeps the test from being called again.
    for (size_t i = 0; i < o.ComponentCount() && !found; ++i) {
      engine::Component* c = o.ComponentAt(i);
      const engine::TypeInfo* t = c ? registry.TypeOf(*c) : nullptr;
      if (t && test(t->name)) found = c;
    }
    return found != nullptr;
  });
  return found;
}

void AutoplayerEyes::FindAllComponents(engine::SceneObject* root, std::string_view className,
                                       std::vector<engine::Component*>& out) {
  // Cleared before the class is looked up, so an unknown name leaves an empty list instead of the
  // results of an earlier call.
  out.clear();
  const engine::TypeInfo* type = engine::TypeRegistry::Get().Find(className);
  if (!type) return;
  Walk(root, [&](const engine::SceneObject& o) {
    if (engine::Component* c = ComponentOfClass(o, *type)) out.push_back(c);
    return false;
  });
}

void AutoplayerEyes::FindAllActive(engine::SceneObject* root, std::string_view name,
                                   std::vector<engine::SceneObject*>& out) {
  out.clear();
  Walk(root, [&](const engine::SceneObject& o) {
    // The visitor sees the object as const although the caller passed a mutable root; the cast
    // only gives back the access the caller already had.
    if (o.Name() == name) out.push_back(const_cast<engine::SceneObject*>(&o));
    return false;
  });
}

bool AutoplayerEyes::IsInteractable(const engine::SceneObject* object) {
  const engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
  return button && button->IsInteractable();
}

bool AutoplayerEyes::UiTapPoint(const engine::SceneObject* object, engine::Vec2& screen) {
  if (!object || !object->ActiveInScene()) return false;
  const engine::RectTransform* rect = engine::RectTransform::Of(object);
  engine::EventSystem* events = engine::EventSystem::Current();
  if (!rect || !events) return false;
  const engine::Rect r = rect->ScreenRect();
  for (engine::Vec2 f : kInnerPoints) {
    // For a rectangle at x 100 with width 200 the tries are x 200, 170 and 230 at mid height, then
    // two more at x 200, below and above the middle.
    const engine::Vec2 p{r.x + r.width * f.x, r.y + r.height * f.y};
    // An off-screen point is skipped without ending the search, so an element partly outside the
    // screen can still be pressed on its visible part. The margin is 0 because UI may sit right at
    // the edge.
    if (!OnScreen(p, 0.0f)) continue;
    const engine::SceneObject* hit = events->Raycast(p);
    // A hit on a descendant counts, since a label or icon inside a button may be the topmost
    // target. A hit on a parent or a sibling means that something else would take the press.
    if (hit && (hit == object || hit->IsDescendantOf(object))) {
      screen = p;
      return true;
    }
  }
  return false;
}

bool AutoplayerEyes::WorldTapPoint(const engine::Collider2D& collider, engine::Vec2& screen) {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera || !collider.Enabled() || !collider.Object()->ActiveInScene()) return false;
  const engine::Rect b = collider.Bounds();
  for (engine::Vec2 f : kInnerPoints) {
    // Candidates are chosen in world units, as the physics raycast needs them, and projected to
    // pixels for the edge and UI tests.
    const engine::Vec2 world{b.x + b.width * f.x, b.y + b.height * f.y};
    const engine::Vec2 p = camera->WorldToScreen(engine::Vec3(world));
    if (!OnScreen(p, kEdgeMargin) || UnderUi(p)) continue;
    // The raycast must return this very collider. Another one in front, or a spot inside the
    // bounds that the collider's shape does not cover, moves on to the next candidate.
    if (engine::Physics2D::Raycast(world) != &collider) continue;
    screen = p;
    return true;
  }
  return false;
}

// Screen y grows upwards here. With a height of 1000 the visible band is about 30 to 970: a
// collider spanning 10 to 25 gives -1, one spanning 980 to 1100 gives 1, and one spanning 20 to 40
// gives 0 because it reaches into the band. Without a main camera the answer is also 0.
int AutoplayerEyes::VerticalSide(const engine::Collider2D& collider) {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return 0;
  const engine::Rect b = collider.Bounds();
  const float h = static_cast<float>(engine::Screen::Height());
  const float bottom = camera->WorldToScreen(engine::Vec3(b.x, b.y)).y;
  const float top = camera->WorldToScreen(engine::Vec3(b.x, b.y + b.height)).y;
  if (top < h * kEdgeMargin) return -1;
  if (bottom > h * (1.0f - kEdgeMargin)) return 1;
  return 0;
}

bool AutoplayerEyes::EmptyPoint(engine::Vec2& screen) {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return false;
  const float w = static_cast<float>(engine::Screen::Width());
  const float h = static_cast<float>(engine::Screen::Height());
  // Middle of the screen first, then outwards, so the point is found quickly and is the same each time.
  static constexpr std::array<float, 7> kRows = {0.5f, 0.42f, 0.58f, 0.34f, 0.66f, 0.26f, 0.74f};
  // Every column of a row is tried before the next row, 35 points at most. On a 1000 by 2000
  // screen the first is (500, 1000) and the second (300, 1000). Rows stop at 0.26 and 0.74, so a
  // gap nearer the top or bottom is not found and the method returns false.
  static constexpr std::array<float, 5> kColumns = {0.5f, 0.3f, 0.7f, 0.15f, 0.85f};
  for (float fy : kRows)
    for (float fx : kColumns) {
      const engine::Vec2 p{w * fx, h * fy};
      if (UnderUi(p)) continue;
      if (engine::Physics2D::Raycast(camera->ScreenToWorld(p).XY())) continue;
      screen = p;
      return true;
    }
  return false;
}

bool AutoplayerEyes::ScrollIntoView(const engine::SceneObject* object, engine::Vec2& from, engine::Vec2& to) {
  const engine::RectTransform* rect = engine::RectTransform::Of(object);
  if (!rect) return false;
  const engine::ScrollRect* scroll = nullptr;
  // The search starts at the parent and stops at the nearest scroll view. An object that is itself
  // a scroll view is therefore matched against an outer one.
  for (const engine::SceneObject* o = object->Parent(); o && !scroll; o = o->Parent())
    scroll = o->GetComponent<engine::ScrollRect>();
  const engine::RectTransform* viewport = scroll ? scroll->Viewport() : nullptr;
  if (!viewport) return false;
  const engine::Rect view = viewport->ScreenRect();
  const engine::Rect r = rect->ScreenRect();
  engine::Vec2 shift;
  // The shift is the hidden distance plus a quarter of the object's size as clearance, capped at
  // 60% of the viewport. With a viewport at y 200 and height 1000, an object at y 100 with height
  // 80 needs 100 + 20 = 120. One at y -900 would need 1120 and gets 600, so far objects take
  // several drags, with a new call before each.
  if (scroll->Vertical()) {
    if (r.y < view.y)
      shift.y = std::min(view.y - r.y + r.height * 0.25f, view.height * 0.6f);
    else if (r.y + r.height > view.y + view.height)
      shift.y = -std::min(r.y + r.height - (view.y + view.height) + r.height * 0.25f, view.height * 0.6f);
  }
  // Same rule along x. When an object overhangs both sides, the first branch wins and its lower
  // edge is brought in.
  if (scroll->Horizontal()) {
    if (r.x < view.x)
      shift.x = std::min(view.x - r.x + r.width * 0.25f, view.width * 0.6f);
    else if (r.x + r.width > view.x + view.width)
      shift.x = -std::min(r.x + r.width - (view.x + view.width) + r.width * 0.25f, view.width * 0.6f);
  }
  // An exact comparison is enough: an axis that needs no scrolling is never assigned and stays at
  // zero.
  if (shift.x == 0.0f && shift.y == 0.0f) return false;
  // Start from the middle of the viewport, half the way back, so the whole drag stays inside it.
  const engine::Vec2 centre = view.Center();
  // A shift of 120 around a centre at y 700 drags from 640 to 760. With the 60% cap each end lies
  // at most 30% of the viewport from its centre.
  from = centre - shift * 0.5f;
  to = centre + shift * 0.5f;
  return true;
}

void AutoplayerEyes::TaggedColliders(const engine::Scene& scene, const std::vector<std::string_view>& tags,
                                     std::vector<engine::Collider2D*>& out) {
  out.clear();
  // Tags are compared first: only the few tagged objects are asked for their collider.
  WalkScene(scene, [&](const engine::SceneObject& o) {
    // An empty tag list matches nothing, so `out` stays empty.
    if (std::find(tags.begin(), tags.end(), std::string_view(o.Tag())) != tags.end())
      if (engine::Collider2D* c = o.GetComponent<engine::Collider2D>(); c && c->Enabled()) out.push_back(c);
    return false;
  });
}
