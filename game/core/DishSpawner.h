#pragma once
// The pool of carried dishes. A dish travels under a staff member's dish holder and a counter's, so
// giving one back also puts it under the pool's holder again.
#include "game/base/Spawner.h"

class DishSpawner : public Spawner {
  ENGINE_REFLECT(DishSpawner)

 public:
  static DishSpawner* Instance() { return instance.Get(); }
  void OnCreated() override;
  void Despawn(engine::SceneObject* obj) override;

 private:
  static engine::Ref<DishSpawner> instance;
};
