#pragma once
// The one-time gold upgrades of the current restaurant: loads the list, marks what was bought,
// replays bought upgrades after the restaurant is built, records purchases, and keeps two flags the
// screens show: some upgrade is affordable now (canUpgrade), and the restaurant is finished so that
// renovation may begin (canRenovate). Effects are applied by the owners of what they change, on
// OnUpgrade; only the walking-speed increments are applied (and saved) here.
//
// Load sequence (on the first frame, and again on GameManager::OnCreateRestaurantDone; a new one
// replaces one still running):
//   wait 0.5 s; take the list of RestaurantCtrl::Instance()'s definition; for each upgrade i, in
//   order: id = title + decimal i, isUpgrade = saved flag, and if bought raise OnUpgrade (a replay:
//   walking speeds are saved already and are not raised again); wait 0.5 s; raise OnSetUpDone;
//   CheckCanUpgrade(gold held); CheckRenovate().
// Until the list is loaded, gold changes leave both flags unchanged. A restaurant without a list counts
// as one with an empty list (nothing to buy; renovation needs only the dishes and the gold).
//
// Subscriptions while active: GoldCtrl::OnGoldChanged -> CheckCanUpgrade, then CheckRenovate;
// GameManager::OnCreateRestaurantDone -> the load sequence; UpgradeDishButton::OnUpgradeDish ->
// CheckRenovate.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "game/base/BaseBehaviour.h"
#include "game/data/Upgrade.h"
#include "game/data/UpgradeSO.h"

class UpgradeCtrl : public BaseBehaviour {
  ENGINE_REFLECT(UpgradeCtrl)

 public:
  // An upgrade was bought (after its flag and any speed increment were saved), or a bought one is
  // replayed by the load sequence.
  static engine::Event<::Upgrade&> OnUpgrade;
  // The load sequence has finished.
  static engine::Event<> OnSetUpDone;
  // canUpgrade changed; carries the new value.
  static engine::Event<bool> OnUpgradeStatusChanged;
  // canRenovate changed; carries the new value.
  static engine::Event<bool> OnRenovarateChanged;

  static UpgradeCtrl* Instance() { return instance.Get(); }

  void OnCreated() override;
  void OnActivated() override;
  void OnFirstUpdate() override;

  // Records a purchase, in order: flag set and saved; walking speed + 0.5 saved for the three
  // walk-faster kinds; CheckRenovate(); raise OnUpgrade. The caller takes the price from the wallet
  // afterwards (whose gold change checks both flags again).
  void UpgradeItem(::Upgrade& upgrade);
  // Marks every upgrade of the current list as not bought in saved state (the in-memory flags of
  // the list being left stay), then CheckRenovate().
  void Renovate();
  // Every upgrade of the current list is bought (true for an empty, absent or not yet loaded list).
  bool CheckAllUpgrade() const;
  // Some upgrade of the current list is not bought and costs no more than `gold`.
  bool CheckUpgrade(double gold) const;
  // canUpgrade = CheckUpgrade(gold); raises OnUpgradeStatusChanged only when that changes it.
  void CheckCanUpgrade(double gold);
  // A next restaurant exists in the same city and its renovatePrice is covered by the gold held.
  bool HasGoldRenovate() const;
  // canRenovate = every upgrade bought && every dish at its maximum && HasGoldRenovate() (evaluated
  // in that order, stopping at the first false); raises OnRenovarateChanged only when it changes.
  void CheckRenovate();

  ::UpgradeSO* Upgrade() const { return upgrade; }
  void SetUpgrade(::UpgradeSO* v) { upgrade = v; }
  bool CanUpgrade() const { return canUpgrade; }
  void SetCanUpgrade(bool v) { canUpgrade = v; }
  bool CanRenovate() const { return canRenovate; }
  void SetCanRenovate(bool v) { canRenovate = v; }

 private:
  static engine::Ref<UpgradeCtrl> instance;

  void StartLoad();
  engine::Sequence Load();
  static void UpgradeSpeed(const ::Upgrade& upgrade);

  ::UpgradeSO* upgrade = nullptr;  // null also for a restaurant without a list, once loaded
  bool isLoaded = false;           // a load sequence has taken a restaurant's list (step 2)
  bool canUpgrade = false;
  bool canRenovate = false;
  engine::SequenceHandle loadSequence;
};
