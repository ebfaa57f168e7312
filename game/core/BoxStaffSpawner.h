#pragma once
// The staff-box pool: a hired staff member first appears as a box the player taps to unpack.
#include <cstdint>

#include "game/base/Spawner.h"
#include "game/data/UpgradeEnum.h"

class BoxStaffCtrl;

class BoxStaffSpawner : public Spawner {
  ENGINE_REFLECT(BoxStaffSpawner)

 public:
  static BoxStaffSpawner* Instance() { return instance.Get(); }
  void OnCreated() override;

  using Spawner::Spawn;
  // A box at `spawnPos` holding a staff member of kind `upgradeEnum` for rest place `p`; activated.
  BoxStaffCtrl* Spawn(engine::Vec3 spawnPos, ::UpgradeEnum upgradeEnum, int32_t p);

 private:
  static engine::Ref<BoxStaffSpawner> instance;
};
