#pragma once
// The vault detail screen (VAULT_DETAIL): one item's picture, title, level ("Lv.{0}"), description,
// short description, its current bonus and (below the maximum level) the next one, and the upgrade
// button. It shows whichever item it was last given and refreshes on every VaultCtrl::OnUnlockVault
// while shown.
//
// The authored description and upgrade text are {0} formats filled with the item's value at its
// level (and at the next level for the next bonus): ValueText() of that 32-bit float.
#include <string>

#include "engine/core/Handle.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "game/ui/BasePopup.h"

class UpgradeVaultButton;
class VaultSO;

class DetailVaultPopup : public BasePopup {
  ENGINE_REFLECT(DetailVaultPopup)

 public:
  PopupName GetName() const override { return PopupName::VAULT_DETAIL; }
  // Fills what the content left empty: "TitleText", "LevelText", "DesText", "ShortDesText",
  // "CurrentText", "NextText", "ArrowImage", "ThumbImage", and the first UpgradeVaultButton below.
  void LoadComponents() override;
  void OnActivated() override;

  // Sets the item shown, then UpdateUI().
  void SetVault(VaultSO* v);
  void UpdateUI();

  // A value passed into the authored formats: the big-number form from 1000 on, below that the
  // float's default text in the display culture.
  static std::string ValueText(float value);

  VaultSO* Vault() const { return vault; }
  void SetVaultOnly(VaultSO* v) { vault = v; }
  UpgradeVaultButton* UpgradeButton() const;
  engine::Text* TitleText() const { return titleText.Get(); }
  engine::Text* LevelText() const { return levelText.Get(); }
  engine::Text* DesText() const { return desText.Get(); }
  engine::Text* ShortDesText() const { return shortDesText.Get(); }
  engine::Text* CurrentText() const { return currentText.Get(); }
  engine::Text* NextText() const { return nextText.Get(); }
  engine::SceneObject* Arrow() const { return arrow.Get(); }
  engine::Image* ThumbImage() const { return thumbImage.Get(); }

 private:
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Text> desText;
  engine::Ref<engine::Text> shortDesText;
  engine::Ref<engine::Text> currentText;
  engine::Ref<engine::Text> nextText;
  engine::ObjectRef arrow;
  engine::Ref<engine::Image> thumbImage;
  engine::Ref<UpgradeVaultButton> upgradeButton;
  VaultSO* vault = nullptr;
};
