/*
 * Builds a restaurant's dishes by copying a template, or re-applies definitions to dishes already
 * there, and derives whole-menu answers from the resulting list. The list holds references that
 * may have gone empty, so the queries test each entry before use. A level below 0 means locked and
 * is left out of the profit and the random draw.
 */
#include "game/economy/MenuCtrl.h"

#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"

ENGINE_REGISTER_COMPONENT(MenuCtrl, BaseBehaviour) {
  t.Field("template", &MenuCtrl::template_).Field("listDish", &MenuCtrl::listDish);
}

engine::SceneObject* MenuCtrl::Container() const { return Object()->Child(1); }

void MenuCtrl::LoadDishCtrl() {
  if (template_) return;
  const engine::SceneObject* holder = Object()->Child(0);
  engine::SceneObject* first = holder ? holder->Child(0) : nullptr;
  DishCtrl* found = first ? first->GetComponent<DishCtrl>() : nullptr;
  if (!found) {
    engine::LogWarning("mivok - menu \"" + Object()->PathName() +
                       "\": no DishCtrl on the first child of its first child (the dish template)");
    return;
  }
  template_ = found;
  // LoadListDish collects active controllers only, so an active template would be listed as a
  // dish.
  first->SetActive(false);
}

void MenuCtrl::LoadListDish() {
  std::vector<DishCtrl*> found;
  Object()->GetComponentsInChildren<DishCtrl>(found, false);
  listDish.clear();
  listDish.reserve(found.size());
  for (DishCtrl* d : found) listDish.emplace_back(d);
}

void MenuCtrl::ReLoadComponents() {
  LoadDishCtrl();
  LoadListDish();
}

void MenuCtrl::CreateMenu(const std::vector<::Dish>& dishes, int numberOfMachine) {
  // Old dishes go before the new ones are made; the template lives under the first child, outside
  // the container, and so survives.
  DestroyAllChild();
  LoadDishCtrl();
  GenerateDish(dishes, numberOfMachine);
}

void MenuCtrl::DestroyAllChild() {
  engine::SceneObject* container = Container();
  engine::Scene* scene = GetScene();
  if (!container || !scene) return;
  // A snapshot of references is walked because destroying children changes the container's own
  // list; a child already gone is skipped.
  const std::vector<engine::ObjectRef> children = container->ChildrenSnapshot();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (engine::SceneObject* child = it->Get()) scene->Destroy(child);
}

void MenuCtrl::GenerateDish(const std::vector<::Dish>& dishes, int numberOfMachine) {
  // Cleared before the checks, so a failure leaves an empty list rather than references to the
  // previous dishes.
  listDish.clear();
  const DishCtrl* tpl = template_.Get();
  engine::SceneObject* container = Container();
  engine::Scene* scene = GetScene();
  if (!tpl || !container || !scene) {
    engine::LogWarning("mivok - menu \"" + Object()->PathName() + "\": no dish template or container; no dishes made");
    return;
  }
  listDish.reserve(dishes.size());
  for (const ::Dish& definition : dishes) {
    engine::SceneObject* copy = scene->Instantiate(*tpl->Object(), container);
    copy->SetName(engine::EnumName(definition.DishType()));
    copy->SetActive(true);
    DishCtrl* dishCtrl = copy->GetComponent<DishCtrl>();
    dishCtrl->SetDish(definition, numberOfMachine, false);
    listDish.emplace_back(dishCtrl);
  }
}

void MenuCtrl::SetMenu(const std::vector<::Dish>& dishes, int numberOfMachine) {
  if (listDish.size() > dishes.size())
    engine::LogWarning("mivok - menu \"" + Object()->PathName() + "\": " + std::to_string(listDish.size()) +
                       " dish controllers but " + std::to_string(dishes.size()) +
                       " dishes in the definition; the extra controllers keep their values");
  // Stops at the shorter of the two: surplus definitions are ignored without a warning.
  for (size_t i = 0; i < listDish.size() && i < dishes.size(); ++i)
    if (DishCtrl* d = listDish[i].Get()) d->SetDish(dishes[i], numberOfMachine, true);
}

DishCtrl* MenuCtrl::GetDishByType(::DishType type) const {
  for (const auto& ref : listDish)
    if (DishCtrl* d = ref.Get(); d && d->DishType() == type) return d;
  return nullptr;
}

DishCtrl* MenuCtrl::GetRandomDish() const {
  // Counted first and then drawn by position, so the draw needs no list of its own.
  int32_t unlocked = 0;
  for (const auto& ref : listDish)
    if (const DishCtrl* d = ref.Get(); d && d->Level() >= 0) ++unlocked;
  // With nothing unlocked the first entry is returned although it is locked, and callers must also
  // expect nullptr.
  if (unlocked == 0) return listDish.empty() ? nullptr : listDish.front().Get();
  int32_t pick = engine::Random::Range(0, unlocked);
  for (const auto& ref : listDish) {
    DishCtrl* d = ref.Get();
    if (!d || d->Level() < 0) continue;
    // Counts down over unlocked dishes only. With levels 0, -1, 2 and pick 1, the first dish
    // lowers pick to 0, the second is skipped and the third is returned.
    if (pick-- == 0) return d;
  }
  return nullptr;
}

bool MenuCtrl::IsAllDishMaxLevel() const {
  for (const auto& ref : listDish)
    if (const DishCtrl* d = ref.Get(); d && !d->IsMaxLevel()) return false;
  return true;
}

double MenuCtrl::GetAllProfit() const {
  double sum = 0.0;
  for (const auto& ref : listDish) {
    const DishCtrl* d = ref.Get();
    if (!d || d->Level() < 0) continue;
    // A cooking time of 4 s gives 15 dishes a minute, so a price of 10 adds 150. The division
    // needs a nonzero cooking time.
    const float perMinute = 60.0f / d->CookingTime();
    sum += d->GetPrice() * static_cast<double>(perMinute);
  }
  return sum;
}
