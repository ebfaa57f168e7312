#include "game/economy/GemCtrl.h"

#include "engine/content/FieldTraits.h"
#include "engine/core/Application.h"
#include "game/data/Prefs.h"
#include "game/effects/CollectGemSpawner.h"

ENGINE_REGISTER_COMPONENT(GemCtrl, BaseBehaviour) {}

engine::Event<double> GemCtrl::OnGemChanged;
engine::Ref<GemCtrl> GemCtrl::instance;

void GemCtrl::OnCreated() {
  BaseBehaviour::OnCreated();
  value = Prefs::Gem();
  instance = this;
}

void GemCtrl::GemValueChange(double v) {
  value += v;
  Prefs::SetGem(value);
  if (OnGemChanged.HasSubscribers()) OnGemChanged.Raise(value);
}

void GemCtrl::SetGemValue(double gem) {
  Prefs::SetGem(gem);
  value = gem;
  OnGemChanged.Raise(gem);
}

void GemCtrl::CollectGemAnim(engine::Vec3 position, double value) {
  const uint32_t id = flights.Add(value);
  // The wallet that is current when the effect lands is credited, so a reward is never dropped; one
  // already credited at a focus loss is not credited again.
  auto credit = [id] {
    if (GemCtrl* wallet = GemCtrl::Instance())
      if (const auto amount = wallet->flights.Take(id)) wallet->GemValueChange(*amount);
  };
  if (CollectGemSpawner* effect = CollectGemSpawner::Instance()) {
    effect->SpawnGem(position, credit);
    return;
  }
  Schedule(0.0, credit);
}

void GemCtrl::OnActivated() {
  BaseBehaviour::OnActivated();
  Listen(engine::Application::OnFocusChanged, [this](bool focused) {
    if (!focused) CreditFlightsInTheAir();
  });
}

void GemCtrl::CreditFlightsInTheAir() {
  for (double amount : flights.TakeAll()) GemValueChange(amount);
}
