#pragma once
// The pool of progress rings (ordering and cooking time).
#include <functional>

#include "game/base/Spawner.h"

class CircleProgressCtrl;

class CircleProgressSpawner : public Spawner {
  ENGINE_REFLECT(CircleProgressSpawner)

 public:
  static CircleProgressSpawner* Instance() { return instance.Get(); }
  void OnCreated() override;

  // A ring at `vector3` that fills over `time` seconds of game time, then runs `OnDone` and gives
  // itself back at the end of that frame (see CircleProgressCtrl). A ring recalled early never runs
  // `OnDone`. Without a template nothing is shown and `OnDone` never runs (logged).
  CircleProgressCtrl* SpawnProgress(engine::Vec3 vector3, float time, std::function<void()> OnDone);

 private:
  static engine::Ref<CircleProgressSpawner> instance;
};
