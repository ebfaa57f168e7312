#pragma once
// The gem wallet. Holds the amount in memory and in saved state ("GEM"): the two are equal after
// every call returns. Changes are not rounded. Every change is saved and then announced through
// OnGemChanged with the new total. Spends are not checked: callers test affordability first.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/base/BaseBehaviour.h"
#include "game/economy/PendingRewards.h"

class GemCtrl : public BaseBehaviour {
  ENGINE_REFLECT(GemCtrl)

 public:
  // Raised after every change (saved already), with the new total.
  static engine::Event<double> OnGemChanged;

  static GemCtrl* Instance() { return instance.Get(); }

  // Reads the saved gems (0 on a fresh install) and becomes the instance.
  void OnCreated() override;
  // Subscribes to focus changes: rewards in flight are credited when the game loses focus.
  void OnActivated() override;

  double Value() const { return value; }

  // Adds `v` as given (0.5 adds exactly 0.5), saves, raises OnGemChanged(new total).
  void GemValueChange(double v);
  // Replaces the amount with `gem`, saves, raises OnGemChanged(gem).
  void SetGemValue(double gem);
  // The flying-gem reward: the gem flies from the world `position` to the gem counter, and the gems
  // are added (GemValueChange) when it arrives, not now. Without the gem effect they are added on
  // the next frame.
  void CollectGemAnim(engine::Vec3 position, double value);

 private:
  // Credits every reward still flying to this wallet (the game is losing focus).
  void CreditFlightsInTheAir();

  static engine::Ref<GemCtrl> instance;
  PendingRewards flights;
  double value = 0.0;
};
