#pragma once
// The staff pool: templates named "Staff", "OrderStaff" and "ChefStaff".
#include <string_view>

#include "game/base/Spawner.h"

class BaseStaff;

class StaffSpawner : public Spawner {
  ENGINE_REFLECT(StaffSpawner)

 public:
  static constexpr std::string_view Staff = "Staff";
  static constexpr std::string_view OrderStaff = "OrderStaff";
  static constexpr std::string_view ChefStaff = "ChefStaff";

  static StaffSpawner* Instance() { return instance.Get(); }
  void OnCreated() override;

  using Spawner::Spawn;
  // The staff member of template `staff` at its rest place `freePosition`, activated (asleep, FREE).
  // nullptr when the template or the rest place is missing.
  BaseStaff* Spawn(std::string_view staff, engine::SceneObject* freePosition);

 private:
  static engine::Ref<StaffSpawner> instance;
};
