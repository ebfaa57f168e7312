#pragma once
// The investor pool and the rhythm of investors: from the second restaurant on, an investor arrives
// 120 s (game time) after each scheduling and leaves after 20 s; the cycle starts again after every
// departure, timed out or tapped. At most one investor is out.
//
//   first frame, GameManager::OnCreateRestaurantDone (while active): DelaySpawn()
//   DelaySpawn: nothing in the first restaurant of the first city (or with a negative city index);
//               else the departure sequence stops and the arrival sequence starts (replacing one
//               still waiting, so two schedulings never bring two investors)
//   arrival:    after 120 s SpawnInvestor(): a menu earning nothing, or no investor place or
//               template, postpones by another 120 s; else an investor at a place drawn from the
//               restaurant's investor places, activated, leaving after 20 s (Despawn)
//   Despawn(investor): back to the pool, then DelaySpawn() (the tap on an investor calls it too)
//   DeSpawnAll (renovation): every investor back and every sequence stopped; nothing scheduled
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "game/base/Spawner.h"

class InvestorSpawner : public Spawner {
  ENGINE_REFLECT(InvestorSpawner)

 public:
  static InvestorSpawner* Instance() { return instance.Get(); }

  // Becomes the instance when none is set.
  void OnCreated() override;
  void OnActivated() override;
  void OnFirstUpdate() override;

  void DelaySpawn();
  void SpawnInvestor();
  void Despawn(engine::SceneObject* investor) override;
  void DeSpawnAll() override;

  engine::SceneObject* CurrentInvestor() const { return currentInvestor.Get(); }
  bool IsWaitingToSpawn() const { return IsRunning(spawnSequence); }

 private:
  static engine::Ref<InvestorSpawner> instance;

  engine::Sequence Arrive();
  engine::Sequence Leave();

  engine::ObjectRef currentInvestor;
  engine::SequenceHandle hideSequence;
  engine::SequenceHandle spawnSequence;
  bool despawningAll_ = false;
};
