#include "game/economy/GoldCtrl.h"

#include "engine/content/FieldTraits.h"
#include "engine/core/Application.h"
#include "game/data/Prefs.h"
#include "game/data/Rounding.h"
#include "game/effects/CollectGoldSpawner.h"

ENGINE_REGISTER_COMPONENT(GoldCtrl, BaseBehaviour) {}

engine::Event<double> GoldCtrl::OnGoldChanged;
engine::Ref<GoldCtrl> GoldCtrl::instance;

void GoldCtrl::OnCreated() {
  BaseBehaviour::OnCreated();
  value = Prefs::Gold();
  instance = this;
}

void GoldCtrl::GoldValueChange(double v) {
  value += Rounding::HalfEven(v);
  Prefs::SetGold(value);
  if (OnGoldChanged.HasSubscribers()) OnGoldChanged.Raise(value);
}

void GoldCtrl::SetGoldValue(double gold) {
  Prefs::SetGold(gold);
  value = gold;
  OnGoldChanged.Raise(gold);
}

void GoldCtrl::CollectGoldAnim(engine::Vec3 position, double value) {
  const uint32_t id = flights.Add(value);
  // The wallet that is current when the effect lands is credited, so a reward is never dropped; one
  // already credited at a focus loss is not credited again.
  auto credit = [id] {
    if (GoldCtrl* wallet = GoldCtrl::Instance())
      if (const auto amount = wallet->flights.Take(id)) wallet->GoldValueChange(*amount);
  };
  if (CollectGoldSpawner* effect = CollectGoldSpawner::Instance()) {
    effect->SpawnCollectGold(position, [](float) {}, credit);
    return;
  }
  Schedule(0.0, credit);
}

void GoldCtrl::OnActivated() {
  BaseBehaviour::OnActivated();
  Listen(engine::Application::OnFocusChanged, [this](bool focused) {
    if (!focused) CreditFlightsInTheAir();
  });
}

void GoldCtrl::CreditFlightsInTheAir() {
  for (double amount : flights.TakeAll()) GoldValueChange(amount);
}
