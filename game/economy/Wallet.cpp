/*
 * Applies every change to the amount, its saved copy and its event together, and credits flying
 * rewards through the pending list. Landing and focus loss both take a reward out of that list
 * before Change, so whichever comes first pays it.
 */
#include "game/economy/Wallet.h"

#include "engine/core/Application.h"
#include "game/data/Rounding.h"

double Wallet::Change(double v) {
  // With halfEven, 2.5 adds 2 and 3.5 adds 4.
  const double change = kind_.halfEven ? Rounding::HalfEven(v) : v;
  value += change;
  kind_.save(value);
  if (kind_.changed->HasSubscribers()) kind_.changed->Raise(value);
  return change;
}

void Wallet::Set(double amount) {
  kind_.save(amount);
  value = amount;
  kind_.changed->Raise(amount);
}

void Wallet::CollectWhenLanded(double amount, Wallet* (*current)(),
                               const std::function<bool(std::function<void()>)>& fly) {
  const uint32_t id = flights.Add(amount);
  // Captures the id, not the amount, so a late landing finds nothing to take.
  auto credit = [id, current] {
    if (Wallet* wallet = current())
      if (const auto landed = wallet->flights.Take(id)) wallet->Change(*landed);
  };
  if (fly(credit)) return;
  Schedule(0.0, credit);
}

void Wallet::OnActivated() {
  BaseBehaviour::OnActivated();
  Listen(engine::Application::OnFocusChanged, [this](bool focused) {
    if (!focused) CreditFlightsInTheAir();
  });
}

void Wallet::CreditFlightsInTheAir() {
  // TakeAll empties the list before the first Change, so listeners never see these rewards as
  // pending.
  for (double amount : flights.TakeAll()) Change(amount);
}
