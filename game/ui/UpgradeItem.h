#pragma once
// One row of the upgrade screen: the upgrade's picture, title, description and price, and its buy
// button, interactable exactly while the gold held covers the price (followed on every
// GoldCtrl::OnGoldChanged while the row is active). A row activated before its upgrade is set leaves
// its button as it is.
//
// Leaving (Leave(), when the row is bought): the row vanishes at once (its CanvasGroup: alpha 0, no
// press taken, presses fall through to the list behind) but keeps its place while a finger is on
// the screen and for kSettleSeconds after it lifts, so the row below does not slide under the
// second tap of a double tap. Then the gap closes over kCloseSeconds (held while a finger is down,
// so nothing moves under a press) and the row is deactivated. A row that stops being active while
// leaving (the screen closes) is deactivated at once. A row without a CanvasGroup leaves at once.
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "game/core/BaseBehaviour.h"

class Upgrade;

class UpgradeItem : public BaseBehaviour {
  ENGINE_REFLECT(UpgradeItem)

 public:
  // Unset references: the descendants "ThumbImage", "TitleText", "DesText", "PriceText" and
  // "UpgradeButton".
  static constexpr double kSettleSeconds = 0.3;
  static constexpr double kCloseSeconds = 0.15;

  void LoadComponents() override;
  void OnActivated() override;
  void OnDeactivated() override;

  void Leave();
  bool IsLeaving() const { return leaving_; }

  // Sets the upgrade shown, then UpdateUI().
  void BindData(::Upgrade* value);
  // Picture, texts (empty when missing) and the big-number price; then UpdateButton(gold held).
  void UpdateUI();
  void UpdateButton(double gold);
  void GoldChangeHandle(double gold) { UpdateButton(gold); }

  // The upgrade record lives in its restaurant's UpgradeSO asset, which never dies.
  ::Upgrade* Upgrade() const { return upgrade; }
  void SetUpgrade(::Upgrade* v) { upgrade = v; }
  engine::Button* UpgradeButton() const { return upgradeButton.Get(); }
  engine::Text* TitleText() const { return titleText.Get(); }
  engine::Text* DesText() const { return desText.Get(); }
  engine::Text* PriceText() const { return priceText.Get(); }
  engine::Image* ThumbImage() const { return thumbImage.Get(); }

 private:
  engine::Ref<engine::Image> thumbImage;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> desText;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Button> upgradeButton;
  ::Upgrade* upgrade = nullptr;

  engine::Sequence LeaveSequence();
  void FinishLeaving();
  // The LayoutElement's preferred height before the gap began to close; kNoRestHeight before that.
  static constexpr float kNoRestHeight = -1e30f;
  bool leaving_ = false;
  float restHeight_ = kNoRestHeight;
};
