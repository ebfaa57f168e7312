#pragma once
// The pool of tip piles. A pile lies under a table's tip place, so giving one back also puts it under
// the pool's holder again.
#include "game/base/Spawner.h"

class TipSpawner : public Spawner {
  ENGINE_REFLECT(TipSpawner)

 public:
  static TipSpawner* Instance() { return instance.Get(); }
  void OnCreated() override;
  void Despawn(engine::SceneObject* obj) override;

 private:
  static engine::Ref<TipSpawner> instance;
};
