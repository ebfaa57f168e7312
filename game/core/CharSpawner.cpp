/*
 * Keeps passers-by coming through a single repeating sequence, whose handle is shared by starting,
 * stopping and the running check. Each round makes one try: it draws a chance, a path and a
 * starting end, then hands the pooled character to MoveTo, which brings it back on arrival.
 */
#include "game/core/CharSpawner.h"

#include <string>

#include "engine/content/FieldTraits.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/base/GameEvents.h"
#include "game/core/CharCtrl.h"
#include "game/core/RestaurantCtrl.h"

ENGINE_REGISTER_COMPONENT(CharSpawner, Spawner) {}

engine::Ref<CharSpawner> CharSpawner::instance;

void CharSpawner::OnCreated() {
  Spawner::OnCreated();
  if (!instance) instance = this;
}

void CharSpawner::OnActivated() {
  Spawner::OnActivated();
  Listen(GameEvents::OnRenovateLoadingDone, [this] { StartSpawn(); });
}

void CharSpawner::OnFirstUpdate() {
  Spawner::OnFirstUpdate();
  StartSpawn();
}

void CharSpawner::StartSpawn() {
  // One repeat at a time: a second start replaces the first instead of doubling the rate.
  StopSpawn();
  // A start requested while the pool is inactive only stops the old repeat.
  if (ActiveInScene()) spawnSequence = StartSequence(SpawnRepeat());
}

void CharSpawner::StopSpawn() { StopSequence(spawnSequence); }

bool CharSpawner::IsSpawning() const { return IsRunning(spawnSequence); }

engine::Sequence CharSpawner::SpawnRepeat() {
  for (;;) {
    Spawn();
    co_await engine::WaitSeconds(2.0);
  }
}

void CharSpawner::Spawn() {
  // Draws 0 to 15 pass, which is 16 of 100; at one try every 2 s that averages one passer-by per
  // 12.5 s.
  if (engine::Random::Range(0, 100) > 15) return;
  RestaurantCtrl* restaurant = RestaurantCtrl::Instance();
  if (!restaurant || restaurant->CharPos().empty()) return;
  const auto& paths = restaurant->CharPos();
  const size_t pathIndex = static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(paths.size())));
  const auto& ends = paths[pathIndex].Transforms();
  if (ends.size() < 2) {
    engine::LogWarning("mivok - passer-by path " + std::to_string(pathIndex) +
                       " has fewer than two end points; no passer-by sent");
    return;
  }
  const int32_t i = engine::Random::Range(0, static_cast<int32_t>(ends.size()));
  engine::SceneObject* from = ends[static_cast<size_t>(i)].Get();
  // End 0 leads to end 1 and any other end leads to 0, so on a path of three ends the last is only
  // ever a start.
  engine::SceneObject* to = ends[i == 0 ? 1 : 0].Get();
  if (!from || !to) return;
  engine::SceneObject* obj = Spawner::Spawn(from->Position());
  if (!obj) return;
  obj->SetActive(true);
  if (CharCtrl* passer = obj->GetComponent<CharCtrl>()) {
    passer->MoveTo(to);
  } else {
    // Without a CharCtrl nothing would return the object on arrival, so it goes back at once.
    Despawn(obj);
  }
}

void CharSpawner::DeSpawnAll() {
  StopSpawn();
  Spawner::DeSpawnAll();
}
