/*
 * Draws a star value as a row of pooled objects, rebuilt in full on each redraw. The list of shown
 * stars records what has to go back to the pool before the next row is spawned.
 */
#include "game/effects/StarDishSpawner.h"

#include "engine/content/FieldTraits.h"

ENGINE_REGISTER_COMPONENT(StarDishSpawner, Spawner) {}

engine::Ref<StarDishSpawner> StarDishSpawner::instance;

void StarDishSpawner::OnCreated() {
  Spawner::OnCreated();
  if (!instance) instance = this;
}

void StarDishSpawner::ShowStar(int32_t s, bool maxLevel) {
  isMaxLevel = maxLevel;
  // The stored value starts at -1, so a first call with 0 or more gets past this check.
  if (s == star) return;
  star = s;
  Redraw();
}

engine::SceneObject* StarDishSpawner::SpawnStar() {
  engine::SceneObject* obj = Spawner::Spawn(engine::Vec3{});
  if (!obj) return nullptr;
  starShow.emplace_back(obj);
  obj->SetLocalScale(engine::Vec3::One());
  obj->SetActive(true);
  return obj;
}

void StarDishSpawner::Redraw() {
  for (auto it = starShow.rbegin(); it != starShow.rend(); ++it)
    if (*it) Despawn(it->Get());
  starShow.clear();
  if (star > 5) {
    if (engine::SceneObject* big = SpawnStar())
      if (engine::SceneObject* filled = big->Child(0)) filled->SetActive(star == 7);
    return;
  }
  // With star = 4 below the top level, four stars appear and indexes 0 to 2 are filled; at the top
  // level three appear, all filled.
  const int32_t n = isMaxLevel ? star - 1 : star;
  for (int32_t i = 0; i < n; ++i) {
    engine::SceneObject* obj = SpawnStar();
    if (!obj) return;
    obj->SetSiblingIndex(i);
  }
  for (size_t i = 0; i < starShow.size(); ++i) {
    engine::SceneObject* obj = starShow[i].Get();
    if (engine::SceneObject* filled = obj ? obj->Child(0) : nullptr)
      filled->SetActive(isMaxLevel || static_cast<int32_t>(i) < n - 1);
  }
}
