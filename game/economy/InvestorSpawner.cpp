#include "game/economy/InvestorSpawner.h"

#include "engine/content/FieldTraits.h"

ENGINE_REGISTER_COMPONENT(InvestorSpawner, Spawner) {}

engine::Ref<InvestorSpawner> InvestorSpawner::instance;

void InvestorSpawner::OnCreated() {
  Spawner::OnCreated();
  if (!instance) instance = this;
}

void InvestorSpawner::DeSpawnAll() {
  Spawner::DeSpawnAll();
  StopAllSequences();
}
