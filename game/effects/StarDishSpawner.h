#pragma once
// The star row of the dish panel. Above 5 stars one big star stands for them all (filled at 7);
// otherwise one star per star value (one fewer at the top level), the last unfilled below the top level.
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "game/base/Spawner.h"

class StarDishSpawner : public Spawner {
  ENGINE_REFLECT(StarDishSpawner)

 public:
  static StarDishSpawner* Instance() { return instance.Get(); }
  void OnCreated() override;

  int32_t Star() const { return star; }
  void SetStar(int32_t v) { star = v; }
  bool IsMaxLevel() const { return isMaxLevel; }
  void SetIsMaxLevel(bool v) { isMaxLevel = v; }
  const std::vector<engine::ObjectRef>& StarShow() const { return starShow; }

  // Stores `isMaxLevel`; redraws only when `s` differs from the star value shown.
  void ShowStar(int32_t s, bool isMaxLevel);
  // Gives back every star shown (last first) and spawns the row for `star` and `isMaxLevel`.
  void Redraw();

 private:
  static engine::Ref<StarDishSpawner> instance;
  engine::SceneObject* SpawnStar();

  std::vector<engine::ObjectRef> starShow;
  int32_t star = -1;
  bool isMaxLevel = false;
};
