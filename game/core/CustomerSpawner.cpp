/*
 * Brings customers in by a door: the pooled object is placed there, told to leave by the same
 * door, and activated, which starts its visit.
 */
#include "game/core/CustomerSpawner.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/core/CustomerCtrl.h"

ENGINE_REGISTER_COMPONENT(CustomerSpawner, Spawner) {}

engine::SceneSingleton<CustomerSpawner> CustomerSpawner::instance;

void CustomerSpawner::OnCreated() {
  Spawner::OnCreated();
  if (!instance) instance = this;
}

CustomerCtrl* CustomerSpawner::SpawnCustomer(engine::SceneObject* transform) {
  if (!transform) {
    engine::LogWarning("mivok - no door to send a customer in by");
    return nullptr;
  }
  engine::SceneObject* obj = Spawn(transform->Position());
  if (!obj) {
    engine::LogWarning("mivok - the customer pool has no template");
    return nullptr;
  }
  CustomerCtrl* customer = obj->GetComponent<CustomerCtrl>();
  // Set before activation, because OnActivated sends the customer on its way at once.
  if (customer) customer->SetSpawnPosition(transform);
  obj->SetActive(true);
  return customer;
}
