/*
 * Keeps a scene's canvases in drawing order and turns pointer input into events for handlers on UI
 * objects. Once a frame Process lays out, refreshes the hover, then takes a press through
 * BeginPress, MovePointer and EndPress, and handles the wheel last. FindReceiver climbs from the
 * hit object to one that handles the event, and Deliver calls the handlers on that object alone.
 * data_ carries the press from frame to frame, while targets are kept as references and resolved
 * at each delivery, because a handler may destroy them.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Check.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

EventSystem::EventSystem(Scene& scene) : scene_(scene) {
  // Both callbacks capture this, so the system has to live for as long as the scene can run them.
  scene.AddEarlyFrameHook([this](Scene&) { Process(); });
  scene.System<RenderSystem>().AddOverlayProvider([this](std::vector<DrawItem>& out) { BuildDrawLists(out); });
}

EventSystem* EventSystem::Current() {
  Scene* scene = Scene::Current();
  return scene ? &scene->System<EventSystem>() : nullptr;
}

// --- canvases --------------------------------------------------------------------------------------

void EventSystem::AddCanvas(Canvas* canvas) {
  if (!ENGINE_EXPECT(canvas, "a canvas to add")) return;
  // A canvas listed twice would be drawn twice, so adding it again does nothing.
  for (const auto& c : canvases_)
    if (c == canvas) return;
  canvases_.emplace_back(canvas);
  SortCanvases();
}

void EventSystem::RemoveCanvas(Canvas* canvas) {
  if (!ENGINE_EXPECT(canvas, "a canvas to remove")) return;
  std::erase_if(canvases_, [canvas](const Ref<Canvas>& c) { return !c || c == canvas; });
}

void EventSystem::SortCanvases() {
  // Insertion sort: stable (equal orders keep registration order) and allocation-free.
  for (size_t i = 1; i < canvases_.size(); ++i) {
    for (size_t j = i; j > 0; --j) {
      Canvas* a = canvases_[j - 1].Get();
      Canvas* b = canvases_[j].Get();
      // Stopping at equal orders is what keeps the sort stable. With orders 0 and 5 in place, a
      // new 3 swaps past the 5 and stops at the 0.
      if (!a || !b || a->SortingOrder() <= b->SortingOrder()) break;
      std::swap(canvases_[j - 1], canvases_[j]);
    }
  }
}

void EventSystem::SyncCanvasesToCamera() {
  for (const auto& c : canvases_)
    if (Canvas* canvas = c.Get()) canvas->SyncToCamera();
}

void EventSystem::LayoutAll() {
  std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
  // Sorted on each pass because SetSortingOrder does not tell the event system about a change.
  SortCanvases();
  for (const auto& c : canvases_)
    if (Canvas* canvas = c.Get()) canvas->LayoutIfChanged();
}

void EventSystem::BuildDrawLists(std::vector<DrawItem>& out) {
  std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
  SortCanvases();
  for (const auto& c : canvases_)
    if (Canvas* canvas = c.Get()) canvas->BuildDrawList(out);
}

// --- hit tests -------------------------------------------------------------------------------------

SceneObject* EventSystem::HitAt(Vec2 screen) {
  // Canvas::Raycast reads the elements of the last pass, whose raw pointers may be out of date, so
  // layout comes first.
  LayoutAll();
  // The list ascends by sorting order, so walking it backwards asks the topmost canvas first.
  for (size_t i = canvases_.size(); i-- > 0;)
    if (Canvas* canvas = canvases_[i].Get())
      if (SceneObject* hit = canvas->Raycast(screen)) return hit;
  return nullptr;
}

SceneObject* EventSystem::Raycast(Vec2 screen) { return HitAt(screen); }

void EventSystem::RaycastAll(Vec2 screen, std::vector<SceneObject*>& hits) {
  hits.clear();
  LayoutAll();
  for (size_t i = canvases_.size(); i-- > 0;)
    if (Canvas* canvas = canvases_[i].Get()) canvas->RaycastAll(screen, hits);
}

// Answers from the last recorded hover without a new hit test; a hovered descendant counts as
// being over the object.
bool EventSystem::IsPointerOver(const SceneObject* object) const {
  const SceneObject* h = hover_.Get();
  return h && object && (h == object || h->IsDescendantOf(object));
}

// --- dispatch --------------------------------------------------------------------------------------

SceneObject* EventSystem::FindReceiver(SceneObject* hit, EventTriggerType type) {
  for (SceneObject* o = hit; o; o = o->Parent()) {
    const RectTransform* rt = RectTransform::Of(o);
    if (rt) {
      for (PointerHandler* h : rt->Parts().handlers)
        if (h->ActiveInScene() && h->Handles(type)) return o;
      // Checked after the handlers, so the canvas object itself can still receive an event before
      // the climb ends.
      if (rt->Parts().canvas) return nullptr;  // events stay inside their canvas
    } else {
      // Without a RectTransform there is no ready list of handlers, so the components are searched
      // one by one.
      for (size_t i = 0; i < o->ComponentCount(); ++i)
        if (auto* h = dynamic_cast<PointerHandler*>(o->ComponentAt(i)); h && h->ActiveInScene() && h->Handles(type))
          return o;
    }
  }
  return nullptr;
}

void EventSystem::Deliver(const ObjectRef& target, EventTriggerType type) {
  SceneObject* o = target.Get();
  if (!o || !o->ActiveInScene()) return;
  // Handlers may change the hierarchy: take handles first, check each before calling it.
  scratch_.clear();
  for (size_t i = 0; i < o->ComponentCount(); ++i)
    if (auto* h = dynamic_cast<PointerHandler*>(o->ComponentAt(i))) scratch_.emplace_back(h);
  for (size_t i = 0; i < scratch_.size(); ++i) {
    PointerHandler* h = scratch_[i].Get();
    // Checked again for each handler, since an earlier one may have destroyed or deactivated it.
    if (h && h->ActiveInScene() && h->Handles(type)) h->OnPointerEvent(type, data_);
  }
}

// A threshold of 10 becomes 20 pixels on a screen 2160 wide, so a drag takes the same share of the
// width everywhere.
float EventSystem::ThresholdPixels() const {
  // Canvas units are reference pixels across the screen's width.
  return dragThreshold_ * static_cast<float>(Screen::Width()) / 1080.0f;
}

void EventSystem::Process() {
  // Game code of the frame reads the laid-out UI; a pass runs only when something changed.
  LayoutAll();
  const Vec2 position = Input::PointerPosition();
  const Vec2 scroll = Input::ScrollDelta();
  // What is under the pointer matters only while it is down (a held button, a drag), as it goes down
  // or up, when it moves (a mouse) or scrolls; an idle pointer is not hit-tested.
  if (pressing_ || Input::PointerDown() || Input::PressedThisFrame() || Input::ReleasedThisFrame() ||
      scroll != Vec2{} || !hoverKnown_ || position != hoverPosition_) {
    hover_ = HitAt(position);
    overUI_ = hover_.Get() != nullptr;
    hoverPosition_ = position;
    hoverKnown_ = true;
  }

  // Press, move and release run in this order so that a tap that starts and ends within one frame
  // still gets its down, up and click. The press uses its own position, so movement since then
  // counts towards a drag.
  if (Input::PressedThisFrame()) BeginPress(Input::PressPosition());
  if (pressing_) MovePointer(position);
  if (pressing_ && Input::ReleasedThisFrame()) EndPress(position);
  if (pressing_ && !Input::PointerDown() && !Input::ReleasedThisFrame()) {
    // The pointer went away without a release we saw (input reset): end the press quietly.
    Deliver(pressTarget_, EventTriggerType::PointerUp);
    if (dragging_) Deliver(dragTarget_, EventTriggerType::EndDrag);
    pressing_ = dragging_ = false;
    pressTarget_.Reset();
    dragTarget_.Reset();
  }

  // The hover is tested again here because handlers called above may have destroyed the object.
  if (scroll != Vec2{} && hover_) {
    if (SceneObject* receiver = FindReceiver(hover_.Get(), EventTriggerType::Scroll)) {
      PointerEventData wheel;
      wheel.position = position;
      wheel.scrollDelta = scroll;
      wheel.currentObject = hover_;
      // Deliver always sends data_, so the wheel's data is swapped in and the old data put back;
      // otherwise scrolling during a press would lose its press position.
      const PointerEventData saved = data_;
      data_ = wheel;
      Deliver(receiver, EventTriggerType::Scroll);
      data_ = saved;
    }
  }
}

void EventSystem::BeginPress(Vec2 position) {
  if (pressing_) {
    // A new press without the old one's release: close the old one first.
    Deliver(pressTarget_, EventTriggerType::PointerUp);
    if (dragging_) Deliver(dragTarget_, EventTriggerType::EndDrag);
  }
  SceneObject* hit = HitAt(position);
  pressing_ = true;
  dragging_ = false;
  pressOnUI_ = hit != nullptr;
  lastPosition_ = position;
  data_ = {};
  data_.position = data_.pressPosition = position;
  data_.pressObject = hit;
  data_.currentObject = hit;
  SceneObject* press = FindReceiver(hit, EventTriggerType::PointerDown);
  // An object that handles only clicks still becomes the press target, which EndPress needs in
  // order to match the click.
  if (!press) press = FindReceiver(hit, EventTriggerType::PointerClick);
  pressTarget_ = press;
  // Looked up separately, so a button can take the press while an ancestor takes the drag.
  dragTarget_ = FindReceiver(hit, EventTriggerType::Drag);
  if (dragTarget_) Deliver(dragTarget_, EventTriggerType::InitializePotentialDrag);
  Deliver(pressTarget_, EventTriggerType::PointerDown);
}

void EventSystem::MovePointer(Vec2 position) {
  if (position == lastPosition_) return;
  data_.delta = position - lastPosition_;
  data_.position = position;
  data_.currentObject = hover_;
  lastPosition_ = position;
  // Measured from where the press began, not from the last position, so slow movement adds up to a
  // drag too.
  if (!dragging_ && dragTarget_ && Vec2::Distance(position, data_.pressPosition) >= ThresholdPixels()) {
    dragging_ = true;
    data_.dragging = true;
    Deliver(dragTarget_, EventTriggerType::BeginDrag);
    // When another object takes the drag, the pressed one gets its up event now and is forgotten,
    // so no click follows. If both are the same object it stays pressed and can still be clicked
    // on release.
    if (pressTarget_ && !(pressTarget_ == dragTarget_)) {
      Deliver(pressTarget_, EventTriggerType::PointerUp);
      pressTarget_.Reset();
    }
  }
  if (dragging_) Deliver(dragTarget_, EventTriggerType::Drag);
}

void EventSystem::EndPress(Vec2 position) {
  SceneObject* hit = HitAt(position);
  data_.position = position;
  data_.delta = {};
  data_.currentObject = hit;
  // Copied so that the press state can be cleared before any handler runs.
  const ObjectRef press = pressTarget_;
  const ObjectRef drag = dragTarget_;
  const bool wasDragging = dragging_;
  pressing_ = dragging_ = false;
  pressTarget_.Reset();
  dragTarget_.Reset();
  // Resolved before PointerUp is delivered, because that handler may change the hierarchy the
  // climb goes through.
  const ObjectRef clickReceiver = FindReceiver(hit, EventTriggerType::PointerClick);
  Deliver(press, EventTriggerType::PointerUp);
  // A click needs the release to resolve to the object that was pressed; testing press first keeps
  // two empty references from counting as a match.
  if (press && clickReceiver == press) Deliver(press, EventTriggerType::PointerClick);
  if (wasDragging) Deliver(drag, EventTriggerType::EndDrag);
}

}  // namespace engine
