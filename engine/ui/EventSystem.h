#pragma once
// Pointer dispatch for the UI of one scene (a scene system: Scene::System<EventSystem>(), created by
// the first Canvas). Every frame, in the scene's early-hook phase (before any OnFirstUpdate/OnFrame),
// it lays out the active canvases that changed (Canvas::LayoutIfChanged), hit-tests the primary
// pointer while it is down, goes down or up, moves or scrolls, and sends press, release, click, drag
// and wheel events to the UI components (routing: PointerHandler.h).
//
// A press is offered to the UI first: when it begins on a UI raycast target the UI takes it, whether
// or not anything reacts, and PressStartedOnUI() stays true until the next press begins, so that the
// touch camera (TouchInputController) leaves that press alone — its drag, its tap and its release.
// IsPointerOverUI() tells whether the pointer was over a UI target when this frame was dispatched
// (for an idle pointer: when it was last hit-tested). Both answers hold for the rest of the frame.
//
// Hit order: canvases by sortingOrder, highest first; within a canvas the topmost object first (the
// reverse of drawing order). Hits need an active raycast target (Canvas.h) inside every clip above it.
//
// Drag: a press becomes a drag once the pointer has moved `dragThreshold` canvas units (reference
// pixels; default 20) from where it began, if something above the pressed object handles drags. When
// that is another object than the one that took the press, the press is cancelled (PointerUp, no
// click), so dragging a list by one of its buttons scrolls instead of clicking.
//
// Only the primary pointer drives the UI; further fingers are left to the touch camera.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/DrawItem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Canvas;
class Scene;
class SceneObject;

class EventSystem {
 public:
  explicit EventSystem(Scene& scene);
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // The event system of the current scene (created on first use); nullptr without a scene.
  static EventSystem* Current();

  bool IsPointerOverUI() const { return overUI_; }
  bool PressStartedOnUI() const { return pressOnUI_; }
  // True while the pointer (as of this frame's dispatch) is over `object` or one of its descendants.
  bool IsPointerOver(const SceneObject* object) const;
  bool IsDragging() const { return dragging_; }

  // Every UI object under `screen`, topmost first (after a fresh layout: safe to call from pointer
  // callbacks that changed the UI). `hits` is cleared first.
  void RaycastAll(Vec2 screen, std::vector<SceneObject*>& hits);
  SceneObject* Raycast(Vec2 screen);

  float DragThreshold() const { return dragThreshold_; }
  void SetDragThreshold(float canvasUnits) { dragThreshold_ = canvasUnits; }

  // Canvases register themselves while active.
  void AddCanvas(Canvas* canvas);
  void RemoveCanvas(Canvas* canvas);
  size_t CanvasCount() const { return canvases_.size(); }
  // Re-places every canvas after the camera moved (see Canvas::SyncToCamera).
  void SyncCanvasesToCamera();
  // Every active canvas's items, bottom canvas first (see Canvas::BuildDrawList). The event system
  // hands this to the scene's RenderSystem as its overlay provider when it is created.
  void BuildDrawLists(std::vector<DrawItem>& out);

  // One frame of dispatch; the early frame hook calls it.
  void Process();

 private:
  void SortCanvases();
  void LayoutAll();
  SceneObject* HitAt(Vec2 screen);
  // Nearest object from `hit` upwards (within its canvas) with a handler for `type`.
  static SceneObject* FindReceiver(SceneObject* hit, EventTriggerType type);
  void Deliver(const ObjectRef& target, EventTriggerType type);
  void BeginPress(Vec2 position);
  void MovePointer(Vec2 position);
  void EndPress(Vec2 position);
  float ThresholdPixels() const;

  Scene& scene_;
  std::vector<Ref<Canvas>> canvases_;  // bottom first
  std::vector<Ref<PointerHandler>> scratch_;

  float dragThreshold_ = 20.0f;
  bool overUI_ = false;
  bool pressOnUI_ = false;
  bool pressing_ = false;
  bool dragging_ = false;
  ObjectRef hover_;
  Vec2 hoverPosition_;  // where hover_ was hit-tested
  bool hoverKnown_ = false;
  ObjectRef pressTarget_;
  ObjectRef dragTarget_;
  Vec2 lastPosition_;
  PointerEventData data_;
};

}  // namespace engine
