/*
 * Loads the current restaurant's upgrade list, restores what was bought and keeps the canUpgrade
 * and canRenovate flags in step with gold, dishes and purchases. StartLoad runs the Load sequence,
 * which gives each upgrade its id before reading its saved flag. Afterwards the two Check methods
 * recompute a flag from scratch and raise an event only on a change. UpgradeItem and Renovate
 * write the saved flags under those same ids, so both rely on Load having run.
 */
#include "game/economy/UpgradeCtrl.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/base/GameEvents.h"
#include "game/core/GameManager.h"
#include "game/core/RestaurantCtrl.h"
#include "game/data/Constant.h"
#include "game/data/Prefs.h"
#include "game/data/RestaurantSO.h"
#include "game/economy/GoldCtrl.h"
#include "game/economy/MenuCtrl.h"

ENGINE_REGISTER_COMPONENT(UpgradeCtrl, BaseBehaviour) {
  t.Field("upgrade", &UpgradeCtrl::upgrade)
      .Field("canUpgrade", &UpgradeCtrl::canUpgrade)
      .Field("canRenovate", &UpgradeCtrl::canRenovate);
}

engine::Event<::Upgrade&> UpgradeCtrl::OnUpgrade;
engine::Event<> UpgradeCtrl::OnSetUpDone;
engine::Event<bool> UpgradeCtrl::OnUpgradeStatusChanged;
engine::Event<bool> UpgradeCtrl::OnRenovarateChanged;
engine::SceneSingleton<UpgradeCtrl> UpgradeCtrl::instance;

namespace {
// A missing wallet counts as holding no gold.
double GoldHeld() {
  const GoldCtrl* gold = GoldCtrl::Instance();
  return gold ? gold->Value() : 0.0;
}
}  // namespace

void UpgradeCtrl::OnCreated() {
  BaseBehaviour::OnCreated();
  instance = this;
}

void UpgradeCtrl::OnActivated() {
  Listen(GoldCtrl::OnGoldChanged, [this](double gold) {
    CheckCanUpgrade(gold);
    CheckRenovate();
  });
  Listen(GameManager::OnCreateRestaurantDone, [this] { StartLoad(); });
  Listen(GameEvents::OnUpgradeDish, [this] { CheckRenovate(); });
}

void UpgradeCtrl::OnFirstUpdate() { StartLoad(); }

void UpgradeCtrl::StartLoad() {
  // A restaurant built while a load is still waiting (the very first launch) supersedes it, so the
  // list is replayed and announced once.
  StopSequence(loadSequence);
  loadSequence = StartSequence(Load());
}

engine::Sequence UpgradeCtrl::Load() {
  co_await engine::WaitSeconds(0.5);
  const RestaurantCtrl* restaurant = RestaurantCtrl::Instance();
  ::RestaurantSO* definition = restaurant ? restaurant->RestaurantSO() : nullptr;
  if (definition) {
    // A restaurant authored without a list plays as one with an empty list, so it can still be left.
    upgrade = definition->Upgrade();
    // Both Check methods return early until this is set. It is set even when the definition's list
    // is null, which lets such a restaurant reach canRenovate.
    isLoaded = true;
  } else {
    engine::LogWarning("mivok - upgrades: no restaurant to load the upgrade list from");
  }
  if (upgrade) {
    auto& list = upgrade->Upgrades();
    for (size_t i = 0; i < list.size(); ++i) {
      ::Upgrade* u = list[i].get();
      if (!u) continue;
      // The id is the key of the saved flag, so it must be set before the flag is read. Title
      // "Oven" at index 3 gives "Oven3". Null entries still use up an index, so reordering the
      // list or changing a title detaches the saved purchases.
      u->SetId(u->Title() + std::to_string(i));
      u->SetIsUpgrade(Prefs::IsUpgrade(u->Id()));
      if (u->IsUpgrade()) OnUpgrade.Raise(*u);
    }
  }
  co_await engine::WaitSeconds(0.5);
  OnSetUpDone.Raise();
  // The flags are checked by hand here because loading a list raises no gold change that would
  // trigger it.
  CheckCanUpgrade(GoldHeld());
  CheckRenovate();
}

void UpgradeCtrl::UpgradeItem(::Upgrade& u) {
  // The flag in memory is set first because CheckRenovate below reads it; the last missing upgrade
  // can then turn canRenovate on at once.
  u.SetIsUpgrade(true);
  Prefs::SetUpgrade(u.Id(), true);
  // Adds to the saved speed on each call, so UpgradeItem must run only once per purchase.
  UpgradeSpeed(u);
  CheckRenovate();
  OnUpgrade.Raise(u);
}

void UpgradeCtrl::UpgradeSpeed(const ::Upgrade& u) {
  switch (u.UpgradeEnum()) {
    case UpgradeEnum::CUSTOMER_WALK_FATER:
      Prefs::SetCustomerSpeed(Prefs::CustomerSpeed() + Constant::UPGRADE_SPEED);
      break;
    case UpgradeEnum::STAFF_WALK_FASTER: Prefs::SetStaffSpeed(Prefs::StaffSpeed() + Constant::UPGRADE_SPEED); break;
    case UpgradeEnum::CHEF_WALK_FASTER: Prefs::SetChefSpeed(Prefs::ChefSpeed() + Constant::UPGRADE_SPEED); break;
    default: break;
  }
}

void UpgradeCtrl::Renovate() {
  if (upgrade)
    for (const auto& u : upgrade->Upgrades())
      if (u) Prefs::SetUpgrade(u->Id(), false);
  CheckRenovate();
}

bool UpgradeCtrl::CheckAllUpgrade() const {
  // No list means nothing is left to buy, hence true here, while CheckUpgrade answers false for
  // the same case: nothing can be bought.
  if (!upgrade) return true;
  for (const auto& u : upgrade->Upgrades())
    if (u && !u->IsUpgrade()) return false;
  return true;
}

bool UpgradeCtrl::CheckUpgrade(double gold) const {
  if (!upgrade) return false;
  // With 100 already bought and 250 open, 200 gold gives false and 250 gives true, as an exact
  // match is enough.
  for (const auto& u : upgrade->Upgrades())
    if (u && !u->IsUpgrade() && u->Price() <= gold) return true;
  return false;
}

void UpgradeCtrl::CheckCanUpgrade(double gold) {
  if (!isLoaded) return;
  const bool now = CheckUpgrade(gold);
  if (now == canUpgrade) return;
  // Stored before the event is raised, so a listener reading CanUpgrade() sees the new value, and
  // a nested check with the same result stops at the comparison above.
  canUpgrade = now;
  OnUpgradeStatusChanged.Raise(now);
}

bool UpgradeCtrl::HasGoldRenovate() const {
  const GameManager* game = GameManager::Instance();
  const ::RestaurantSO* next = game ? game->RestaurantSOAfter() : nullptr;
  // Without a next restaurant this is false, so CheckRenovate cannot turn canRenovate on in a
  // city's last restaurant.
  return next && next->RenovatePrice() <= GoldHeld();
}

void UpgradeCtrl::CheckRenovate() {
  if (!isLoaded) return;
  const RestaurantCtrl* restaurant = RestaurantCtrl::Instance();
  const ::MenuCtrl* menu = restaurant ? restaurant->MenuCtrl() : nullptr;
  // The menu test must stand before the IsAllDishMaxLevel call, which would otherwise go through a
  // null pointer.
  const bool now = CheckAllUpgrade() && menu && menu->IsAllDishMaxLevel() && HasGoldRenovate();
  if (now == canRenovate) return;
  canRenovate = now;
  OnRenovarateChanged.Raise(now);
}
