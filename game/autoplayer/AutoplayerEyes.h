#pragma once
// What the autoplayer can see, and where its finger would have to go. It looks the way a player does:
// a UI element counts only where a press would really land on it (the topmost UI target at that
// point, inside every clip, on the screen), a world object only where a tap would pick it (on screen,
// not under the UI, its collider the front-most one there). Objects are found by their names, their
// tags and the game's class names (read from the type registry, so nothing here depends on the
// screens' headers).
//
// Every lookup reads the scene as it is now; nothing is cached.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Collider2D;
class Component;
class Scene;
class SceneObject;
}  // namespace engine

class AutoplayerEyes {
 public:
  // The first object named `name` among `root` and its descendants (pre-order) that is active in
  // the scene, or nullptr.
  static engine::SceneObject* FindActive(engine::SceneObject* root, std::string_view name);
  static engine::SceneObject* FindActive(const engine::Scene& scene, std::string_view name);
  // A control by the name the content gives it: the first active object of that name, else the object
  // of the first component of the class of that name (content names some buttons after their class,
  // others by their own names).
  static engine::SceneObject* FindControl(engine::SceneObject* root, std::string_view name);
  // The same among inactive objects too (for finding a control once and keeping it).
  static engine::SceneObject* FindControlAnywhere(engine::SceneObject* root, std::string_view name);
  // The first component of the registered class `className` (or a class derived from it) on an
  // object active in the scene, among `root` and its descendants (pre-order), or nullptr.
  static engine::Component* FindComponent(engine::SceneObject* root, std::string_view className);
  static engine::Component* FindComponent(const engine::Scene& scene, std::string_view className);
  static bool IsA(const engine::Component& component, std::string_view className);
  // The first component, on an object active in the scene among `root` and its descendants, whose
  // registered class name satisfies `test`.
  static engine::Component* FindComponentIf(engine::SceneObject* root,
                                            const std::function<bool(std::string_view className)>& test);
  // Every component of the registered class `className` (or derived) on objects active in the scene
  // among `root` and its descendants, in pre-order.
  static void FindAllComponents(engine::SceneObject* root, std::string_view className,
                                std::vector<engine::Component*>& out);
  // Every object active in the scene named `name` among `root` and its descendants, in pre-order.
  static void FindAllActive(engine::SceneObject* root, std::string_view name, std::vector<engine::SceneObject*>& out);

  // The object carries a button that takes clicks now (no button: false).
  static bool IsInteractable(const engine::SceneObject* object);
  // A screen point where a press lands on `object` or one of its descendants: the centre of its
  // rectangle, else one of a few inner points; false when it is covered, clipped or off screen.
  static bool UiTapPoint(const engine::SceneObject* object, engine::Vec2& screen);
  // A screen point where a tap picks `collider`: on screen (away from the edges), not under the UI,
  // and with no other collider in front of it there; false when there is none.
  static bool WorldTapPoint(const engine::Collider2D& collider, engine::Vec2& screen);
  // Where the collider lies against the visible part of the world: -1 below it, +1 above it, 0 at
  // least partly within.
  static int VerticalSide(const engine::Collider2D& collider);
  // A screen point with nothing to take a press there: no UI target and no collider.
  static bool EmptyPoint(engine::Vec2& screen);
  // When `object` lies inside a scroll view but not wholly within its viewport: a drag (screen
  // points) that brings it in view. False when it is in view already or outside any scroll view.
  static bool ScrollIntoView(const engine::SceneObject* object, engine::Vec2& from, engine::Vec2& to);

  // Enabled colliders on objects active in the scene whose tag is one of `tags`.
  static void TaggedColliders(const engine::Scene& scene, const std::vector<std::string_view>& tags,
                              std::vector<engine::Collider2D*>& out);
};
