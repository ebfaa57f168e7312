#pragma once
// The passer-by pool. Every 2 s it sends, on 16 draws in 100, one passer-by along a random path of the
// current restaurant from one end point to the other; passers-by give themselves back on arrival.
// The repeating spawn starts on the pool's first frame and again when the renovation loading screen
// ends; DeSpawnAll stops it first.
#include "engine/core/Sequence.h"
#include "game/base/Spawner.h"

class CharSpawner : public Spawner {
  ENGINE_REFLECT(CharSpawner)

 public:
  static CharSpawner* Instance() { return instance.Get(); }

  void OnCreated() override;
  void OnActivated() override;
  void OnFirstUpdate() override;

  // (Re)starts the repeating spawn: Spawn() now, then every 2 s. A running repeat is replaced.
  void StartSpawn();
  void StopSpawn();
  bool IsSpawning() const;

  using Spawner::Spawn;
  // One try: a passer-by on 16 draws in 100. A path with fewer than two end points is skipped (logged).
  void Spawn();
  void DeSpawnAll() override;

 private:
  static engine::Ref<CharSpawner> instance;
  engine::Sequence SpawnRepeat();

  engine::SequenceHandle spawnSequence;
};
