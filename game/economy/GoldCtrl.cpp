/*
 * Binds the shared Wallet code to gold's saved value and change event, and reports gains to the
 * statistics.
 */
#include "game/economy/GoldCtrl.h"

#include "engine/core/Fields.h"
#include "game/data/Prefs.h"
#include "game/economy/StatisticsCtrl.h"
#include "game/effects/CollectGoldSpawner.h"

ENGINE_REGISTER_COMPONENT(GoldCtrl, BaseBehaviour) {}

engine::Event<double> GoldCtrl::OnGoldChanged;
engine::SceneSingleton<GoldCtrl> GoldCtrl::instance;

GoldCtrl::GoldCtrl() : Wallet({&Prefs::Gold, &Prefs::SetGold, &OnGoldChanged, true}) {}

void GoldCtrl::OnCreated() {
  BaseBehaviour::OnCreated();
  Load();
  instance = this;
}

// Changes are whole gold (halves to even); a gain also counts toward the gold earned in all.
void GoldCtrl::GoldValueChange(double v) {
  // The statistics take the amount Change returns, not `v`; spends and zero changes are not
  // reported.
  const double change = Change(v);
  if (change > 0)
    if (StatisticsCtrl* statistics = StatisticsCtrl::Instance()) statistics->GoldEarned(change);
}

void GoldCtrl::SetGoldValue(double gold) { Set(gold); }

void GoldCtrl::CollectGoldAnim(engine::Vec3 position, double value) {
  // The wallet is looked up through a function rather than captured. The launcher's result tells
  // whether an effect took `credit`, which is moved from only in that case.
  CollectWhenLanded(
      value, [] { return static_cast<Wallet*>(GoldCtrl::Instance()); },
      [position](std::function<void()> credit) {
        CollectGoldSpawner* effect = CollectGoldSpawner::Instance();
        if (effect)
          effect->SpawnCollectGold(
              position, [](float) {}, std::move(credit));
        return effect != nullptr;
      });
}
