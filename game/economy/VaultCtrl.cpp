#include "game/economy/VaultCtrl.h"

#include <algorithm>
#include <string>

#include "engine/content/AssetDatabase.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/data/Constant.h"
#include "game/data/Prefs.h"

ENGINE_REGISTER_COMPONENT(VaultCtrl, BaseBehaviour) { t.Field("vaults", &VaultCtrl::vaults); }

engine::Event<> VaultCtrl::OnUnlockVault;
engine::SceneSingleton<VaultCtrl> VaultCtrl::instance;

namespace {

// The level an item's table can show: a saved level past the end (content shortened after it was
// saved) counts as the highest level, a negative one as locked.
int32_t ClampLevel(const VaultSO& vault, int32_t level) {
  const auto last = static_cast<int32_t>(vault.Vaults().size()) - 1;
  if (last < 0) return 0;
  return std::clamp(level, 0, last);
}

}  // namespace

// Unlocking reads entry 1 of an item's table (its price and its first unlocked value), so a table of
// one entry would be an item that can be paid for and never change.
void VaultCtrl::RegisterContentRules() {
  engine::ContentLoader::RegisterValidator(
      "vault items have at least two levels", [](const engine::AssetDatabase& assets, engine::ContentError& error) {
        for (const VaultSO* vault : assets.All<VaultSO>()) {
          if (vault->Vaults().size() >= 2) continue;
          error.file = vault->SourceFile().empty() ? vault->Name() : vault->SourceFile();
          error.place = "/vaults";
          error.message = "vault item \"" + vault->Name() + "\" has " + std::to_string(vault->Vaults().size()) +
                          " level entries; expected at least 2 (entry 0 while locked, entry 1 once unlocked)";
          return false;
        }
        return true;
      });
}

void VaultCtrl::OnCreated() {
  BaseBehaviour::OnCreated();
  instance = this;
  LoadLevelVault();
}

void VaultCtrl::LoadLevelVault() {
  for (VaultSO* vault : vaults) {
    if (!vault) continue;
    const int32_t saved = Prefs::GetLevelVault(vault->Name());
    const int32_t level = ClampLevel(*vault, saved);
    if (level != saved)
      engine::LogWarning("mivok - vault item \"" + vault->Name() + "\": saved level " + std::to_string(saved) +
                         " is outside its table; using level " + std::to_string(level));
    vault->SetLevel(level);
  }
}

float VaultCtrl::ValueOf(size_t slot, float fallback) const {
  if (slot >= vaults.size() || !vaults[slot] || vaults[slot]->Vaults().empty()) return fallback;
  const VaultSO& vault = *vaults[slot];
  return vault.Vaults()[static_cast<size_t>(ClampLevel(vault, vault.Level()))].Value();
}

// Without the item the game plays as if it had never been bought: no chance, factor 1.
float VaultCtrl::GetPercentTip() const { return ValueOf(0, 0.0f); }
float VaultCtrl::GetMultiBoost() const { return ValueOf(1, 1.0f); }
float VaultCtrl::GetPercentInvestorGem() const { return ValueOf(2, 0.0f); }
float VaultCtrl::GetMultiMaxOfflineTime() const { return ValueOf(3, 1.0f); }
float VaultCtrl::GetMultiOrderSpeed() const { return ValueOf(4, 1.0f); }
float VaultCtrl::GetMultiAdBoostDuration() const { return ValueOf(5, 1.0f); }
float VaultCtrl::GetMultiTip() const { return ValueOf(6, 1.0f); }
double VaultCtrl::GetMultOfflineEarn() const { return static_cast<double>(ValueOf(7, 1.0f)); }
float VaultCtrl::GetMultiCustomerSpeed() const { return ValueOf(8, 1.0f); }
float VaultCtrl::GetMultiOfferInvestor() const { return ValueOf(9, 1.0f); }
// A renovated restaurant without the item starts like a fresh install.
float VaultCtrl::GetStartGold() const { return ValueOf(10, static_cast<float>(Constant::GOLD_DEFAULT)); }

double VaultCtrl::GetGemUnlockVault() const {
  for (const VaultSO* vault : vaults) {
    if (!vault || vault->Level() != 0) continue;
    if (vault->Vaults().size() < 2) return -1.0;
    return static_cast<double>(vault->Vaults()[1].PriceUpgrade());
  }
  return -1.0;
}

void VaultCtrl::UnlockVault() {
  for (VaultSO* vault : vaults) {
    if (!vault || vault->Level() != 0) continue;
    vault->SetLevel(1);
    Prefs::SetLevelVault(vault->Name(), 1);
    OnUnlockVault.Raise();
    return;
  }
}

void VaultCtrl::UpgradeVault(VaultSO* vault) {
  if (!vault) return;
  vault->SetLevel(vault->Level() + 1);
  Prefs::SetLevelVault(vault->Name(), vault->Level());
  OnUnlockVault.Raise();
}
