/*
 * Draws a new offer on each activation and shows the sign that matches it. The draw relies on the
 * vault's chance; deactivation hides both signs but leaves the drawn kind alone.
 */
#include "game/economy/InvestorCtrl.h"

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "game/economy/VaultCtrl.h"

ENGINE_REGISTER_COMPONENT(InvestorCtrl, BaseBehaviour) {
  t.Field("gold", &InvestorCtrl::gold)
      .Field("gem", &InvestorCtrl::gem)
      .Field("investorType", &InvestorCtrl::investorType);
}

void InvestorCtrl::LoadComponents() {
  BaseBehaviour::LoadComponents();
  if (!gold) gold = FindChildByName("Gold");
  if (!gem) gem = FindChildByName("Gem");
}

void InvestorCtrl::OnActivated() {
  BaseBehaviour::OnActivated();
  const int32_t r = engine::Random::Range(0, 100);
  const VaultCtrl* vault = VaultCtrl::Instance();
  const float chance = vault ? vault->GetPercentInvestorGem() : 0.0f;
  // The comparison is strict: a chance of 5 makes the draws 0 to 4 gems, 5 in 100, and a chance of
  // 0, also used without a vault, gives gold.
  investorType = chance > static_cast<float>(r) ? ::InvestorType::GEM : ::InvestorType::GOLD;
  if (engine::SceneObject* o = gold.Get()) o->SetActive(investorType == ::InvestorType::GOLD);
  if (engine::SceneObject* o = gem.Get()) o->SetActive(investorType == ::InvestorType::GEM);
}

void InvestorCtrl::OnDeactivated() {
  if (engine::SceneObject* o = gold.Get()) o->SetActive(false);
  if (engine::SceneObject* o = gem.Get()) o->SetActive(false);
  BaseBehaviour::OnDeactivated();
}
