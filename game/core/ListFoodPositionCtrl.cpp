/*
 * Collects the counters among the direct children, picks the nearest free one for a staff member
 * and keeps the list of orders. GetTable only reads the status, so the counter must be marked as
 * used before another lookup, or the same one can be returned again.
 */
#include "game/core/ListFoodPositionCtrl.h"

#include "engine/core/Fields.h"

ENGINE_REGISTER_COMPONENT(ListFoodPositionCtrl, BaseBehaviour) {
  t.Field("foodPosition", &ListFoodPositionCtrl::foodPosition);
}

void ListFoodPositionCtrl::LoadComponents() { LoadListTable(true); }

void ListFoodPositionCtrl::LoadListTable(bool reset) {
  if (reset && !foodPosition.empty()) return;
  foodPosition.clear();
  const engine::SceneObject* self = Object();
  for (size_t i = 0; i < self->ChildCount(); ++i)
    if (FoodPositionCtrl* counter = self->Child(i)->GetComponent<FoodPositionCtrl>())
      foodPosition.emplace_back(counter);
}

FoodPositionCtrl* ListFoodPositionCtrl::GetTable(const engine::SceneObject* staff) const {
  if (!staff) return nullptr;
  const engine::Vec3 from = staff->Position();
  FoodPositionCtrl* best = nullptr;
  // A negative value means no counter is chosen yet, since a distance is never below zero; with
  // distances 3, 2 and 2 the first is taken, the second replaces it and the third does not.
  float bestDistance = -1.0f;
  for (const auto& ref : foodPosition) {
    FoodPositionCtrl* counter = ref.Get();
    if (!counter || counter->Status() != ::Status::FREE) continue;
    const engine::SceneObject* chefSide = counter->ChefPosition();
    if (!chefSide) continue;
    const float d = engine::Vec3::Distance(from, chefSide->Position());
    // Strictly nearer only, so of two counters at one distance the earlier in the list stays.
    if (bestDistance < 0.0f || d < bestDistance) {
      best = counter;
      bestDistance = d;
    }
  }
  return best;
}

FoodPositionCtrl* ListFoodPositionCtrl::GetTable(const engine::Component* staff) const {
  return staff ? GetTable(staff->Object()) : nullptr;
}

void ListFoodPositionCtrl::AddOrder(std::shared_ptr<Order> order) {
  if (!order) return;
  orders.insert(orders.begin(), std::move(order));
}
