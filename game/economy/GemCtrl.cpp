#include "game/economy/GemCtrl.h"

#include "engine/core/Fields.h"
#include "game/data/Prefs.h"
#include "game/effects/CollectGemSpawner.h"

ENGINE_REGISTER_COMPONENT(GemCtrl, BaseBehaviour) {}

engine::Event<double> GemCtrl::OnGemChanged;
engine::SceneSingleton<GemCtrl> GemCtrl::instance;

GemCtrl::GemCtrl() : Wallet({&Prefs::Gem, &Prefs::SetGem, &OnGemChanged, false}) {}

void GemCtrl::OnCreated() {
  BaseBehaviour::OnCreated();
  Load();
  instance = this;
}

void GemCtrl::GemValueChange(double v) { Change(v); }

void GemCtrl::SetGemValue(double gem) { Set(gem); }

void GemCtrl::CollectGemAnim(engine::Vec3 position, double value) {
  CollectWhenLanded(
      value, [] { return static_cast<Wallet*>(GemCtrl::Instance()); },
      [position](std::function<void()> credit) {
        CollectGemSpawner* effect = CollectGemSpawner::Instance();
        if (effect) effect->SpawnGem(position, std::move(credit));
        return effect != nullptr;
      });
}
