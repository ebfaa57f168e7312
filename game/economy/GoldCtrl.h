#pragma once
// The gold wallet. Holds the amount in memory and in saved state ("GOLD"): the two are equal after
// every call returns. Every change is rounded (halves to even) on the way in, saved, and then
// announced through OnGoldChanged with the new total. Spends are not checked: callers test
// affordability first, and a larger spend makes the amount negative.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/SceneSingleton.h"
#include "game/economy/Wallet.h"

class GoldCtrl : public Wallet {
  ENGINE_REFLECT(GoldCtrl)

 public:
  // Raised after every change (saved already), with the new total; handlers run in subscription order.
  static engine::Event<double> OnGoldChanged;

  static GoldCtrl* Instance() { return instance.Get(); }

  GoldCtrl();

  // Reads the saved gold (6 on a fresh install) and becomes the instance.
  void OnCreated() override;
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
  static engine::SceneSingleton<GoldCtrl> instance;
};
