#pragma once
// The pool of order bubbles shown over seated customers.
#include "game/base/Spawner.h"

class CustomerOrderBubble;

class CustomerOrderBubbleSpawner : public Spawner {
  ENGINE_REFLECT(CustomerOrderBubbleSpawner)

 public:
  static CustomerOrderBubbleSpawner* Instance() { return instance.Get(); }
  void OnCreated() override;

  // A bubble at `position`, activated; nullptr without a template.
  CustomerOrderBubble* SpawnCustomerBubble(engine::Vec3 position);

 private:
  static engine::Ref<CustomerOrderBubbleSpawner> instance;
};
