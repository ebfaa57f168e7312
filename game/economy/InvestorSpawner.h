#pragma once
// The investor pool: keeps the rhythm of investor arrivals and departures. (Minimal for now: the
// arrival cycle lands with the investors.)
#include "game/core/Spawner.h"

class InvestorSpawner : public Spawner {
  ENGINE_REFLECT(InvestorSpawner)

 public:
  static InvestorSpawner* Instance() { return instance.Get(); }
  void OnCreated() override;
  // Every investor back to the pool and every sequence of the spawner stopped.
  void DeSpawnAll() override;

 private:
  static engine::Ref<InvestorSpawner> instance;
};
