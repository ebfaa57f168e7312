#pragma once
// The gold wallet. Holds the amount in memory and in saved state ("GOLD"): the two are equal after
// every call returns. Every change is rounded (halves to even) on the way in, saved, and then
// announced through OnGoldChanged with the new total. Spends are not checked: callers test
// affordability first, and a larger spend makes the amount negative.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/base/BaseBehaviour.h"
#include "game/economy/PendingRewards.h"

class GoldCtrl : public BaseBehaviour {
  ENGINE_REFLECT(GoldCtrl)

 public:
  // Raised after every change (saved already), with the new total; handlers run in subscription order.
  static engine::Event<double> OnGoldChanged;

  static GoldCtrl* Instance() { return instance.Get(); }

  // Reads the saved gold (6 on a fresh install) and becomes the instance.
  void OnCreated() override;
  // Subscribes to focus changes: rewards in flight are credited when the game loses focus.
  void OnActivated() override;

  double Value() const { return value; }

  // Adds `v` rounded to the nearest whole number, halves to even (negative spends): 2.5 adds 2,
  // 3.5 adds 4, -2.5 takes 2. Saves, then raises OnGoldChanged if it has subscribers.
  void GoldValueChange(double v);
  // Replaces the amount with `gold` exactly (no rounding), saves, raises OnGoldChanged(gold).
  void SetGoldValue(double gold);
  // The flying-coins reward: the coins fly from the world `position` to the gold counter, and the
  // gold is added (GoldValueChange) when the effect completes, not now. Without the coin effect the
  // gold is added on the next frame.
  void CollectGoldAnim(engine::Vec3 position, double value);

 private:
  // Credits every reward still flying to this wallet (the game is losing focus).
  void CreditFlightsInTheAir();

  static engine::Ref<GoldCtrl> instance;
  PendingRewards flights;
  double value = 0.0;
};
