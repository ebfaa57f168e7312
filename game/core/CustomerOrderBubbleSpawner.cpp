/*
 * Takes an order bubble from the pool and shows it before it has an order; the caller sets that
 * afterwards.
 */
#include "game/core/CustomerOrderBubbleSpawner.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/core/CustomerOrderBubble.h"

ENGINE_REGISTER_COMPONENT(CustomerOrderBubbleSpawner, Spawner) {}

engine::SceneSingleton<CustomerOrderBubbleSpawner> CustomerOrderBubbleSpawner::instance;

void CustomerOrderBubbleSpawner::OnCreated() {
  Spawner::OnCreated();
  // The first pool created takes the role, and a later one does not replace it while it is set.
  if (!instance) instance = this;
}

CustomerOrderBubble* CustomerOrderBubbleSpawner::SpawnCustomerBubble(engine::Vec3 position) {
  engine::SceneObject* obj = Spawn(position);
  if (!obj) {
    engine::LogWarning("mivok - the order-bubble pool has no template");
    return nullptr;
  }
  obj->SetActive(true);
  return obj->GetComponent<CustomerOrderBubble>();
}
