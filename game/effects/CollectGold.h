#pragma once
// A coin group: each coin shrinks to 0.8, pauses, flies to the target with a back-ease-in curve and
// vanishes; the coins start 0.05 s apart.
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/base/BaseBehaviour.h"

class CollectGold : public BaseBehaviour {
  ENGINE_REFLECT(CollectGold)

 public:
  const std::vector<engine::ObjectRef>& Childs() const { return childs; }

  // `childs`: the direct children in child order, when empty; their start places are remembered.
  void OnCreated() override;

  // Puts every coin back in its start place and scale, then flies them to the world point `to`.
  void Play(engine::Vec3 to, std::function<void(float)> OnSubComplete, std::function<void()> OnComplete);

 private:
  void CoinArrived();

  std::vector<engine::ObjectRef> childs;
  std::vector<engine::Vec3> startPositions;
  std::vector<engine::Vec3> startScales;
  std::function<void(float)> onSubComplete;
  std::function<void()> onComplete;
  int arrived = 0;
};
