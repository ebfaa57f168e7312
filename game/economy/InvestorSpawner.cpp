/*
 * Runs the investor cycle as two timed sequences that hand over to each other: Arrive ends in
 * SpawnInvestor, which starts Leave, whose Despawn schedules the next Arrive. Both handles are
 * kept so that a new scheduling can cancel a pending one.
 */
#include "game/economy/InvestorSpawner.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/RestaurantCtrl.h"
#include "game/data/Constant.h"
#include "game/data/Prefs.h"
#include "game/economy/MenuCtrl.h"

ENGINE_REGISTER_COMPONENT(InvestorSpawner, Spawner) {}

engine::SceneSingleton<InvestorSpawner> InvestorSpawner::instance;

void InvestorSpawner::OnCreated() {
  Spawner::OnCreated();
  if (!instance) instance = this;
}

void InvestorSpawner::OnActivated() {
  Spawner::OnActivated();
  Listen(GameManager::OnCreateRestaurantDone, [this] { DelaySpawn(); });
}

void InvestorSpawner::OnFirstUpdate() {
  Spawner::OnFirstUpdate();
  DelaySpawn();
}

void InvestorSpawner::DelaySpawn() {
  const int city = Prefs::City();
  if (city < 0 || (city == 0 && Prefs::Restaurant() == 0)) return;
  StopSequence(hideSequence);
  StopSequence(spawnSequence);
  // Checked after the stops, so an inactive spawner ends with neither sequence running.
  if (!ActiveInScene()) return;
  spawnSequence = StartSequence(Arrive());
}

engine::Sequence InvestorSpawner::Arrive() {
  engine::LogInfo("mivok - next investor in " + std::to_string(Constant::TIME_SPAWN_INVESTOR) + " s");
  co_await engine::WaitSeconds(Constant::TIME_SPAWN_INVESTOR);
  // Cleared before spawning because SpawnInvestor may call DelaySpawn, which stops whatever this
  // handle names; that would be the sequence now executing.
  spawnSequence = {};
  SpawnInvestor();
}

void InvestorSpawner::SpawnInvestor() {
  const RestaurantCtrl* restaurant = RestaurantCtrl::Instance();
  const MenuCtrl* menu = restaurant ? restaurant->MenuCtrl() : nullptr;
  if (!menu || menu->GetAllProfit() == 0.0) {
    DelaySpawn();
    return;
  }
  engine::SceneObject* place = restaurant->GetPositionInvestor();
  engine::SceneObject* investor = place ? Spawn(place->Position()) : nullptr;
  if (!investor) {
    engine::LogWarning(std::string("mivok - no investor: the restaurant has no investor place") +
                       (place ? " (it has; the pool has no template)" : ""));
    DelaySpawn();
    return;
  }
  currentInvestor = investor;
  investor->SetActive(true);
  StopSequence(hideSequence);
  hideSequence = StartSequence(Leave());
}

engine::Sequence InvestorSpawner::Leave() {
  co_await engine::WaitSeconds(Constant::TIME_SHOW_INVESTOR);
  // Cleared first for the same reason: Despawn leads to DelaySpawn, which stops hideSequence.
  hideSequence = {};
  if (engine::SceneObject* investor = currentInvestor.Get()) Despawn(investor);
}

void InvestorSpawner::Despawn(engine::SceneObject* investor) {
  Spawner::Despawn(investor);
  if (!despawningAll_) DelaySpawn();
}

void InvestorSpawner::DeSpawnAll() {
  // While set, a Despawn reached from the base call does not schedule an arrival. It must be reset
  // afterwards, or later departures would no longer restart the cycle.
  despawningAll_ = true;
  Spawner::DeSpawnAll();
  despawningAll_ = false;
  StopAllSequences();
  hideSequence = {};
  spawnSequence = {};
}
