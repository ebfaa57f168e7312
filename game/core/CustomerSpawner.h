#pragma once
// The customer pool.
#include "game/base/Spawner.h"

class CustomerCtrl;

class CustomerSpawner : public Spawner {
  ENGINE_REFLECT(CustomerSpawner)

 public:
  static CustomerSpawner* Instance() { return instance.Get(); }
  void OnCreated() override;

  // A customer at the door `transform` that will leave by it again; activated (it walks to a seat).
  // nullptr without a door or a template (logged).
  CustomerCtrl* SpawnCustomer(engine::SceneObject* transform);

 private:
  static engine::Ref<CustomerSpawner> instance;
};
