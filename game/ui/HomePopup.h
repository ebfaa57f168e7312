#pragma once
// The home overlay: the permanent UI over the running restaurant (counters, boost captions, entry
// buttons). A popup named HOME that lives in the scene from the start; it is never created, shown or
// hidden through the PopupManager. Its only logic reveals entry buttons as the player progresses:
// - the shops and the vault: everywhere but the first restaurant of the first city (the shop entries
//   include the "+" of each counter: the gold "+" opens the shop, the gem "+" opens it at its end;
//   each draws its own sign, so a "+" is seen exactly while it does something);
// - renovation, upgrades and boost: once the upgrade tutorial has started (Prefs::IsTutorialUpgrade).
// Re-evaluated on start, on every activation, when a restaurant is built
// (GameManager::OnCreateRestaurantDone, the bottom row too) and when the upgrade tutorial starts
// (TutorialManager::OnShowTutorialUpgrade, bottom row only).
#include "engine/core/Handle.h"
#include "game/ui/BasePopup.h"

class HomePopup : public BasePopup {
  ENGINE_REFLECT(HomePopup)

 public:
  PopupName GetName() const override { return PopupName::HOME; }

  // Each unset entry by the descendant search ("RenovateButton", "VaultButton", "BoosttButton",
  // "UpgradesButton", "ShopButton", "ShopGoldButton"), then the second shop entry: the object of the
  // first active OpenShopEndButton in the scene.
  void LoadComponents() override;
  void OnFirstUpdate() override;
  void OnActivated() override;

  void CreateRestaurantDoneHandle() { UpdateUI(); }
  void ShowTutorialUpgradeHandle() { UpdateUIBot(); }

  engine::SceneObject* RenovateButton() const { return renovateButton.Get(); }
  engine::SceneObject* VaultButton() const { return vaultButton.Get(); }
  engine::SceneObject* BoostButton() const { return boostButton.Get(); }
  engine::SceneObject* UpgradesButton() const { return upgradesButton.Get(); }
  engine::SceneObject* ShopButton() const { return shopButton.Get(); }
  engine::SceneObject* ShopEndButton() const { return shopEndButton.Get(); }
  engine::SceneObject* ShopGoldButton() const { return shopGoldButton.Get(); }

 private:
  void UpdateUI();
  void UpdateUIBot();

  engine::ObjectRef renovateButton;
  engine::ObjectRef vaultButton;
  engine::ObjectRef boostButton;
  engine::ObjectRef upgradesButton;
  engine::ObjectRef shopButton;
  engine::ObjectRef shopEndButton;
  engine::ObjectRef shopGoldButton;  // the gold counter's "+"
};
