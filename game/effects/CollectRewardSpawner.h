#pragma once
// What the coin and gem fly-ins have in common: a pool whose effect flies to a counter ("Target"),
// and the rule that a reward is never lost when there is nothing to fly.
#include <functional>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "game/base/Spawner.h"

class CollectRewardSpawner : public Spawner {
  ENGINE_REFLECT(CollectRewardSpawner)

 public:
  engine::SceneObject* Target() const { return target.Get(); }

  // `target`: the descendant "Target", when empty.
  void LoadComponents() override;

 protected:
  // The counter's point: "Target" is placed for a camera at the world origin and moved with the
  // camera, so the flight ends on the counter however far the restaurant is scrolled.
  engine::Vec3 TargetPoint() const;

  // The effect of a new flight from `from`, its object active at full scale; nullptr when nothing can
  // fly (no template or effect, no target, the pool inactive). Then `warning` is logged, the object
  // goes back to the pool and `OnComplete` runs on the next frame (at once when the pool is inactive,
  // as its delayed calls would wait for it), so the reward still arrives.
  template <class Effect>
  Effect* StartFlight(engine::Vec3 from, std::function<void()>& OnComplete, std::string_view warning) {
    engine::SceneObject* obj = Spawn(from);
    Effect* effect = obj ? obj->GetComponent<Effect>() : nullptr;
    if (!effect || !target || !ActiveInScene()) {
      CompleteWithoutFlight(obj, std::move(OnComplete), warning);
      return nullptr;
    }
    obj->SetLocalScale(engine::Vec3::One());
    obj->SetActive(true);
    return effect;
  }

  // The end of a flight: `OnComplete`, then the object goes back to the pool (unless it died first).
  std::function<void()> Landing(engine::SceneObject* obj, std::function<void()> OnComplete);

  engine::ObjectRef target;

 private:
  void CompleteWithoutFlight(engine::SceneObject* obj, std::function<void()> OnComplete, std::string_view warning);
};
