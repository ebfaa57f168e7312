/*
 * Turns pointer presses and drags into a star choice. Both go through PickAt(), which finds the
 * star under the pointer and calls Redraw() only when the choice changes. The chosen index lives
 * in starCount, which the rate button reads when it is pressed.
 */
#include "game/presentation/RateCtrl.h"

#include "engine/core/Fields.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"

ENGINE_REGISTER_COMPONENT(RateCtrl, BaseBehaviour) { t.Field("stars", &RateCtrl::stars); }

void RateCtrl::LoadComponents() {
  BaseBehaviour::LoadComponents();
  // A list set by the content wins; children are collected only when it is empty.
  if (!stars.empty()) return;
  for (size_t i = 0; i < Object()->ChildCount(); ++i) stars.emplace_back(Object()->Child(i));
}

void RateCtrl::OnCreated() {
  BaseBehaviour::OnCreated();
  engine::EventTrigger* trigger = Object()->GetComponent<engine::EventTrigger>();
  if (!trigger) trigger = Object()->AddComponent<engine::EventTrigger>();
  using Type = engine::EventTriggerType;
  trigger->AddListener(
      Type::PointerDown, [this](const engine::PointerEventData& d) { OnPointerDown(d); }, Id());
  trigger->AddListener(
      Type::Drag, [this](const engine::PointerEventData& d) { OnDrag(d); }, Id());
  trigger->AddListener(
      Type::EndDrag, [this](const engine::PointerEventData& d) { OnEndDrag(d); }, Id());
}

void RateCtrl::OnActivated() {
  BaseBehaviour::OnActivated();
  starCount = -1;
  Redraw();
}

void RateCtrl::OnPointerDown(const engine::PointerEventData& eventData) { PickAt(eventData); }
void RateCtrl::OnDrag(const engine::PointerEventData& eventData) { PickAt(eventData); }
// The choice was already made by the last press or drag, so releasing changes nothing.
void RateCtrl::OnEndDrag(const engine::PointerEventData&) {}

void RateCtrl::PickAt(const engine::PointerEventData& eventData) {
  engine::EventSystem* events = engine::EventSystem::Current();
  if (!events) return;
  std::vector<engine::SceneObject*> hits;
  events->RaycastAll(eventData.position, hits);
  for (size_t i = 0; i < stars.size(); ++i) {
    const engine::SceneObject* star = stars[i].Get();
    if (!star) continue;
    for (const engine::SceneObject* hit : hits) {
      // Compares names, not objects, so a hit on a differently named child of a star does not
      // count.
      if (hit->Name() != star->Name()) continue;
      const auto picked = static_cast<int32_t>(i);
      if (picked != starCount) {
        starCount = picked;
        Redraw();
      }
      return;
    }
  }
}

void RateCtrl::Redraw() {
  for (size_t i = 0; i < stars.size(); ++i) {
    engine::SceneObject* star = stars[i].Get();
    if (!star) continue;
    // With starCount 2, stars 0 to 2 are filled and the rest are not. The index is cast to signed
    // because -1 compared with a size_t would become a huge value and fill every star.
    if (engine::SceneObject* filled = star->Child(0)) filled->SetActive(starCount >= static_cast<int32_t>(i));
  }
}
