#pragma once
// The flying gem of a gem reward: one gem jumps out and flies to the gem counter ("Target") in 1.5 s.
#include <functional>

#include "engine/core/Handle.h"
#include "game/core/Spawner.h"

class CollectGemSpawner : public Spawner {
  ENGINE_REFLECT(CollectGemSpawner)

 public:
  static CollectGemSpawner* Instance() { return instance.Get(); }
  engine::SceneObject* Target() const { return target.Get(); }

  // `target`: the descendant "Target", when empty.
  void LoadComponents() override;
  void OnCreated() override;

  // `OnComplete` runs when the gem arrives; the gem then goes back to the pool. Without a template
  // `OnComplete` runs on the next frame, so a reward is never lost.
  void SpawnGem(engine::Vec3 from, std::function<void()> OnComplete);

 private:
  static engine::Ref<CollectGemSpawner> instance;
  // The counter's point: "Target" is placed for a camera at the world origin and moved with the
  // camera, so the flight ends on the counter however far the restaurant is scrolled.
  engine::Vec3 TargetPoint() const;
  engine::ObjectRef target;
};
