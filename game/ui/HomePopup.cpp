/*
 * Turns the saved progress into the visibility of the entry buttons. UpdateUI sets the shop and
 * vault entries and ends with UpdateUIBot, which sets the bottom row. Both read Prefs afresh and
 * keep no state, so they can run repeatedly and from either event.
 */
#include "game/ui/HomePopup.h"

#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "game/core/GameManager.h"
#include "game/data/Prefs.h"
#include "game/presentation/OpenShopEndButton.h"
#include "game/presentation/TutorialManager.h"

ENGINE_REGISTER_COMPONENT(HomePopup, BasePopup) {
  t.Field("renovateButton", &HomePopup::renovateButton)
      .Field("vaultButton", &HomePopup::vaultButton)
      .Field("boostButton", &HomePopup::boostButton)
      .Field("upgradesButton", &HomePopup::upgradesButton)
      .Field("shopButton", &HomePopup::shopButton)
      .Field("shopEndButton", &HomePopup::shopEndButton)
      .Field("shopGoldButton", &HomePopup::shopGoldButton);
}

namespace {
// An entry that was never found, or whose object is gone, is skipped.
void Show(const engine::ObjectRef& o, bool active) {
  if (engine::SceneObject* obj = o.Get()) obj->SetActive(active);
}
}  // namespace

void HomePopup::LoadComponents() {
  BasePopup::LoadComponents();
  if (!renovateButton) renovateButton = FindChildByName("RenovateButton");
  if (!vaultButton) vaultButton = FindChildByName("VaultButton");
  if (!boostButton) boostButton = FindChildByName("BoosttButton");
  if (!upgradesButton) upgradesButton = FindChildByName("UpgradesButton");
  if (!shopButton) shopButton = FindChildByName("ShopButton");
  if (!shopGoldButton) shopGoldButton = FindChildByName("ShopGoldButton");
  // This entry is searched for in the whole scene, not just among the descendants as the others
  // are.
  if (!shopEndButton)
    if (engine::Scene* scene = GetScene())
      if (OpenShopEndButton* end = scene->FindObjectOfType<OpenShopEndButton>()) shopEndButton = end->Object();
}

void HomePopup::OnFirstUpdate() {
  BasePopup::OnFirstUpdate();
  UpdateUI();
}

void HomePopup::OnActivated() {
  BasePopup::OnActivated();
  UpdateUI();
  // Listening starts after the refresh: UpdateUI draws what is already saved, and the events cover
  // what changes from here on.
  Listen(GameManager::OnCreateRestaurantDone, [this] { CreateRestaurantDoneHandle(); });
  Listen(TutorialManager::OnShowTutorialUpgrade, [this] { ShowTutorialUpgradeHandle(); });
}

void HomePopup::UpdateUI() {
  const int city = Prefs::City();
  // Restaurant 0 of city 0 gives false; restaurant 1 of city 0 and restaurant 0 of city 1 both
  // give true.
  const bool later = city > 0 || (city == 0 && Prefs::Restaurant() > 0);
  Show(shopButton, later);
  Show(shopEndButton, later);
  Show(shopGoldButton, later);
  Show(vaultButton, later);
  UpdateUIBot();
}

void HomePopup::UpdateUIBot() {
  const bool shown = Prefs::IsTutorialUpgrade();
  Show(renovateButton, shown);
  Show(upgradesButton, shown);
  Show(boostButton, shown);
}
