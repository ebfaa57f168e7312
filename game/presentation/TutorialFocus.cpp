/*
 * Keeps a rectangular hole open around one UI control by laying four blocker boxes and a pointer
 * around it. Place does the whole pass, once on activation and then every frame: FindTarget
 * searches the scene, ShowParts shows or hides the five parts by the result, and PlaceBox lays out
 * the blockers. The control is not remembered between passes, so one that moves, hides or is
 * replaced is picked up by the next pass.
 */
#include "game/presentation/TutorialFocus.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_COMPONENT(TutorialFocus, BaseBehaviour) {
  t.Field("targetParent", &TutorialFocus::targetParent)
      .Field("targetName", &TutorialFocus::targetName)
      .Field("includeChild", &TutorialFocus::includeChild)
      .Field("interactableOnly", &TutorialFocus::interactableOnly)
      .Field("pointBelow", &TutorialFocus::pointBelow)
      .Field("padding", &TutorialFocus::padding)
      .Field("bobHeight", &TutorialFocus::bobHeight)
      .Field("blockTop", &TutorialFocus::blockTop)
      .Field("blockBottom", &TutorialFocus::blockBottom)
      .Field("blockLeft", &TutorialFocus::blockLeft)
      .Field("blockRight", &TutorialFocus::blockRight)
      .Field("pointer", &TutorialFocus::pointer);
}

namespace {

// Tests an object before its children, and an inactive object ends its whole branch. An object
// with the right name that fails the button test is passed over, but its children are still
// searched.
engine::SceneObject* FindActive(engine::SceneObject& o, const std::string& name, bool interactableOnly) {
  if (!o.ActiveInScene()) return nullptr;
  if (o.Name() == name) {
    const engine::Button* b = o.GetComponent<engine::Button>();
    if (!interactableOnly || (b && b->IsInteractable())) return &o;
  }
  for (size_t i = 0; i < o.ChildCount(); ++i)
    if (engine::SceneObject* found = FindActive(*o.Child(i), name, interactableOnly)) return found;
  return nullptr;
}

engine::SceneObject* FindActiveInScene(const engine::Scene& scene, const std::string& name, bool interactableOnly) {
  for (size_t i = 0; i < scene.RootCount(); ++i)
    if (engine::SceneObject* found = FindActive(*scene.Root(i), name, interactableOnly)) return found;
  return nullptr;
}

engine::Rect Union(engine::Rect a, engine::Rect b) {
  const float left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
  const float right = std::max(a.x + a.width, b.x + b.width), top = std::max(a.y + a.height, b.y + b.height);
  return {left, bottom, right - left, top - bottom};
}

// Places `o` (anchored at its parent's lower-left corner) over `r`, given in the parent's corner
// coordinates.
void PlaceBox(engine::SceneObject* o, engine::Rect r) {
  engine::RectTransform* rt = o ? engine::RectTransform::Of(o) : nullptr;
  if (!rt) return;
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0, 0});
  rt->SetAnchoredPosition({r.x, r.y});
  // A hole reaching past the screen edge gives a negative size: a control at x = 0 with a padding
  // of 12 leaves the left blocker -12 wide, which becomes 0.
  rt->SetSizeDelta({std::max(0.0f, r.width), std::max(0.0f, r.height)});
}

}  // namespace

void TutorialFocus::LoadComponents() {
  BaseBehaviour::LoadComponents();
  if (!blockTop) blockTop = Object()->FindDirectChild("BlockTop");
  if (!blockBottom) blockBottom = Object()->FindDirectChild("BlockBottom");
  if (!blockLeft) blockLeft = Object()->FindDirectChild("BlockLeft");
  if (!blockRight) blockRight = Object()->FindDirectChild("BlockRight");
  if (!pointer) pointer = Object()->FindDirectChild("Pointer");
}

void TutorialFocus::OnActivated() {
  BaseBehaviour::OnActivated();
  Place();
}

void TutorialFocus::OnFrame() { Place(); }

engine::SceneObject* TutorialFocus::FindTarget() const {
  const engine::Scene* scene = GetScene();
  if (!scene || targetName.empty()) return nullptr;
  if (targetParent.empty()) return FindActiveInScene(*scene, targetName, interactableOnly);
  // The parent need not be a button, so the interactable test is off here. Only the first active
  // match is tried; another parent of the same name is not searched.
  engine::SceneObject* parent = FindActiveInScene(*scene, targetParent, false);
  return parent ? FindActive(*parent, targetName, interactableOnly) : nullptr;
}

void TutorialFocus::ShowParts(bool show) {
  // Comparing with ActiveSelf first avoids switching parts that are already in the wanted state on
  // every frame.
  for (const engine::ObjectRef& part : {blockTop, blockBottom, blockLeft, blockRight, pointer})
    if (engine::SceneObject* o = part.Get(); o && o->ActiveSelf() != show) o->SetActive(show);
}

void TutorialFocus::Place() {
  const engine::RectTransform* self = engine::RectTransform::Of(Object());
  engine::SceneObject* target = FindTarget();
  const engine::RectTransform* targetRect = target ? engine::RectTransform::Of(target) : nullptr;
  hasTarget_ = self && targetRect;
  ShowParts(hasTarget_);
  if (!hasTarget_) return;

  const engine::Rect area = self->CanvasRect();
  engine::Rect hole = targetRect->CanvasRect();
  if (!includeChild.empty()) {
    engine::SceneObject* child = target->FindDirectChild(includeChild);
    const engine::RectTransform* childRect = child ? engine::RectTransform::Of(child) : nullptr;
    if (childRect && child->ActiveInScene()) hole = Union(hole, childRect->CanvasRect());
  }
  // Moves the hole from canvas coordinates to this object's corner and grows it. With area.x at 0
  // and a padding of 12, a control at x = 100 and 80 wide becomes 88 and 104 wide, so its right
  // edge is at 192.
  hole.x -= area.x + padding;
  hole.y -= area.y + padding;
  hole.width += 2.0f * padding;
  hole.height += 2.0f * padding;
  const float right = hole.x + hole.width;
  const float top = hole.y + hole.height;
  // The bottom and top boxes span the full width and the side boxes only the hole's height, so
  // they meet without overlapping. In a 1080 by 1920 area with a 200 by 100 hole at (400, 300),
  // the top box starts at y = 400 and is 1520 high, and the right one starts at x = 600 and is 480
  // wide.
  PlaceBox(blockBottom.Get(), {0, 0, area.width, hole.y});
  PlaceBox(blockTop.Get(), {0, top, area.width, area.height - top});
  PlaceBox(blockLeft.Get(), {0, hole.y, hole.x, hole.height});
  PlaceBox(blockRight.Get(), {right, hole.y, area.width - right, hole.height});

  if (engine::RectTransform* p = pointer ? engine::RectTransform::Of(pointer.Get()) : nullptr) {
    const auto time = GetScene() ? static_cast<float>(GetScene()->Time()) : 0.0f;
    // The sine is mapped from -1..1 to 0..1, so with a positive bobHeight the pointer only moves
    // away from the hole and never into it.
    const float bob = bobHeight * (0.5f + 0.5f * std::sin(time * 6.0f));
    p->SetAnchors({0, 0}, {0, 0});
    const float x = hole.x + hole.width * 0.5f;
    if (pointBelow) {
      p->SetPivot({0.5f, 1.0f});
      p->SetAnchoredPosition({x, hole.y - bob});
    } else {
      p->SetPivot({0.5f, 0.0f});
      p->SetAnchoredPosition({x, top + bob});
    }
  }
}
