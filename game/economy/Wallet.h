#pragma once
// What the gold and gem wallets share: the amount in memory and in saved state, equal after every call
// returns; every change saved and then announced with the new total; rewards that fly to the wallet's
// counter credited when they land, or at once when the game loses focus first. Spends are not checked:
// callers test affordability first. GoldCtrl and GemCtrl say which saved value, which event, and
// whether changes are rounded.
#include <cstdint>
#include <functional>

#include "engine/core/Event.h"
#include "game/base/BaseBehaviour.h"
#include "game/economy/PendingRewards.h"

class Wallet : public BaseBehaviour {
 public:
  double Value() const { return value; }

  // Subscribes to focus changes: rewards in flight are credited when the game loses focus.
  void OnActivated() override;

 protected:
  struct Kind {
    double (*saved)();               // the saved amount
    void (*save)(double amount);     // saves an amount
    engine::Event<double>* changed;  // raised after every change with the new total
    bool halfEven;                   // changes rounded to whole numbers, halves to even
  };
  explicit Wallet(const Kind& kind) : kind_(kind) {}

  // Reads the saved amount.
  void Load() { value = kind_.saved(); }
  // Adds `v` (rounded if the kind says so), saves, then raises the event if it has subscribers;
  // returns the amount added.
  double Change(double v);
  // Replaces the amount with `amount` exactly, saves, raises the event.
  void Set(double amount);
  // Remembers the reward `amount` as flying: `fly` starts the effect with the credit to call when it
  // lands and returns false when there is no effect (the credit then runs on the next frame). The
  // wallet credited is the one `current` names when the credit runs, so a reward is never dropped;
  // one already credited at a focus loss is not credited again.
  void CollectWhenLanded(double amount, Wallet* (*current)(), const std::function<bool(std::function<void()>)>& fly);

 private:
  void CreditFlightsInTheAir();

  Kind kind_;
  PendingRewards flights;
  double value = 0.0;
};
