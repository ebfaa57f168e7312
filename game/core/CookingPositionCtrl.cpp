/*
 * Builds and opens the cooking machines of one dish. SetMachine lays out inactive spots under one
 * parent, UnlockPosition opens them in turn, and GetPositionCooking searches only the opened ones.
 * The length of positionCookings doubles as the index of the next spot to open, so the list and
 * the child order must stay in step.
 */
#include "game/core/CookingPositionCtrl.h"

#include <string>

#include "engine/content/FieldTraits.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/core/RestaurantCtrl.h"
#include "game/data/TextFormat.h"
#include "game/effects/SmokeEffectSpawner.h"

ENGINE_REGISTER_COMPONENT(CookingPositionCtrl, BaseBehaviour) {
  t.Field("template", &CookingPositionCtrl::template_)
      .Field("position", &CookingPositionCtrl::position)
      .Field("positionCookings", &CookingPositionCtrl::positionCookings);
}

void CookingPositionCtrl::LoadComponents() {
  if (!template_) {
    const engine::SceneObject* first = Object()->Child(0);
    engine::SceneObject* machine = first ? first->Child(0) : nullptr;
    if (machine) template_ = machine->GetComponent<engine::SpriteRenderer>();
  }
  // Hidden whether content or the lookup above supplied it, since it serves only as the pattern
  // for the copies.
  if (engine::SpriteRenderer* tpl = template_.Get()) tpl->Object()->SetActive(false);
  if (!position) position = Object()->Child(1);
}

PositionCooking* CookingPositionCtrl::GetPositionCooking() const {
  for (const auto& ref : positionCookings) {
    PositionCooking* machine = ref.Get();
    if (machine && machine->Status() == ::Status::FREE) return machine;
  }
  return nullptr;
}

void CookingPositionCtrl::SetMachine(engine::Sprite* machineSprite, int numberOfMachine, bool reload) {
  if (reload) {
    const engine::SceneObject* spots = Object()->FindDirectChild("Position");
    if (!spots) return;
    for (size_t i = 0; i < spots->ChildCount(); ++i)
      if (auto* renderer = spots->Child(i)->GetComponent<engine::SpriteRenderer>()) renderer->SetSprite(machineSprite);
    return;
  }
  const engine::SpriteRenderer* tpl = template_.Get();
  engine::SceneObject* parent = position.Get();
  engine::Scene* scene = GetScene();
  if (!tpl || !parent || !scene) {
    engine::LogWarning("mivok - cooking machines \"" + Object()->PathName() +
                       "\": no machine template or no \"Position\" parent; no machine made");
    return;
  }
  // Names count from 1 while child indexes count from 0, so under an empty parent "Pos 3" becomes
  // Child(2). A second call adds further copies beside the first ones.
  for (int i = 1; i <= numberOfMachine; ++i) {
    engine::SceneObject* copy = scene->Instantiate(*tpl->Object(), parent);
    copy->SetName(TextFormat::Format("Pos {0}", {std::to_string(i)}));
    if (auto* renderer = copy->GetComponent<engine::SpriteRenderer>()) renderer->SetSprite(machineSprite);
  }
}

void CookingPositionCtrl::UnlockPosition() {
  engine::SceneObject* spots = position.Get();
  if (!spots) return;
  const size_t next = positionCookings.size();
  if (next >= spots->ChildCount()) return;
  engine::SceneObject* spot = spots->Child(next);
  PositionCooking* machine = spot->GetComponent<PositionCooking>();
  // The list does not grow on this path, so the next call tries the same spot again.
  if (!machine) {
    engine::LogWarning("mivok - machine spot \"" + spot->PathName() + "\" has no PositionCooking; not opened");
    return;
  }
  // Listed and activated before Cooking is called, so the dispatcher can already find the new
  // machine through GetPositionCooking.
  positionCookings.emplace_back(machine);
  spot->SetActive(true);
  if (SmokeEffectSpawner* smoke = SmokeEffectSpawner::Instance()) smoke->Spawn(spot->Position());
  if (RestaurantCtrl* restaurant = RestaurantCtrl::Instance()) restaurant->Cooking();
}
