#pragma once
// The vault: eleven permanent gem-bought improvements that survive renovation. The slot of an item in
// Vaults() decides what it does; each accessor answers the item's value at its current level (the
// level-0 value while locked). Items are unlocked in slot order, then upgraded one level at a time.
// Levels are read once when the controller is created and saved on every change (key "LEVEL_VAULT_"
// + the item's asset name). A saved level beyond the end of an item's table (content shortened
// later) counts as its highest level; the saved value itself is left alone.
//
// Content rule, checked when content loads: every VaultSO has at least two level entries (entry 1
// is what unlocking costs and gives).
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/base/BaseBehaviour.h"
#include "game/data/VaultSO.h"

class VaultCtrl : public BaseBehaviour {
  ENGINE_REFLECT(VaultCtrl)

 public:
  // Raised after every unlock and every upgrade.
  static engine::Event<> OnUnlockVault;

  static VaultCtrl* Instance() { return instance.Get(); }

  // Becomes the instance, then LoadLevelVault().
  void OnCreated() override;
  // Every item's level from saved state (default 0), kept within its table.
  void LoadLevelVault();

  // Slot 0: percent chance that a served customer tips.
  float GetPercentTip() const;
  // Slot 1: factor of the timed boost.
  float GetMultiBoost() const;
  // Slot 2: percent chance that an investor offers gems.
  float GetPercentInvestorGem() const;
  // Slot 3: factor of the offline-time cap.
  float GetMultiMaxOfflineTime() const;
  // Slot 4: ordering speed (a customer's ordering time is divided by it).
  float GetMultiOrderSpeed() const;
  // Slot 5: factor of the length of one timed boost.
  float GetMultiAdBoostDuration() const;
  // Slot 6: factor of the tip amount.
  float GetMultiTip() const;
  // Slot 7: factor of the offline claim, widened to double.
  double GetMultOfflineEarn() const;
  // Slot 8: factor of the customers' walking speed.
  float GetMultiCustomerSpeed() const;
  // Slot 9: factor of an investor's offer.
  float GetMultiOfferInvestor() const;
  // Slot 10: gold a renovated restaurant starts with.
  float GetStartGold() const;

  // The gem price of the next unlock: entry 1's price of the first locked item in slot order; -1
  // when every item is unlocked.
  double GetGemUnlockVault() const;
  // The first locked item in slot order goes to level 1 (saved) and OnUnlockVault is raised; with
  // every item unlocked nothing happens.
  void UnlockVault();
  // One level up (saved), then OnUnlockVault. The maximum is not checked: callers offer no upgrade
  // at IsMaxLevel(). Null: nothing.
  void UpgradeVault(VaultSO* vault);

  const std::vector<VaultSO*>& Vaults() const { return vaults; }
  void SetVaults(std::vector<VaultSO*> v) { vaults = std::move(v); }

 private:
  static engine::Ref<VaultCtrl> instance;

  // The value of slot `slot` at its level; `fallback` when the content has no such slot.
  float ValueOf(size_t slot, float fallback) const;

  std::vector<VaultSO*> vaults;
};
