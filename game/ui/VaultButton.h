#pragma once
// Base of the two gem buttons of the vault screens: a face with the gem price ("GemUnlock", its label
// "GemText") and a face for a free action ("FreeUnlock"). Prices are shown as "{0}" with the price's
// plain decimal text (gem prices are small; not the big-number form). A price the player's gems do
// not cover shows the cannot-afford look (PriceLook), redrawn with every change of the gems while the
// button is active; the button still takes the press, and its click says "Not Enough Gem".
#include <string>

#include "engine/core/Handle.h"
#include "engine/render/Text.h"
#include "game/ui/BaseButton.h"

class VaultButton : public BaseButton {
  ENGINE_REFLECT(VaultButton)

 public:
  // Fills what the content left empty: "GemText", "FreeUnlock", "GemUnlock".
  void LoadComponents() override;
  // Follows GemCtrl::OnGemChanged with UpdateUI() while active.
  void OnActivated() override;
  // Shows the face and the look for the current price.
  virtual void UpdateUI() = 0;

  engine::Text* Text() const { return text.Get(); }
  engine::SceneObject* FreeUnlock() const { return freeUnlock.Get(); }
  engine::SceneObject* GemUnlock() const { return gemUnlock.Get(); }

 protected:
  // The gem face with `price` (dark while the gems do not cover it), or the free face.
  void ShowPrice(double price);
  void ShowFree();
  // Neither face (the maximum level): nothing to pay.
  void ShowNoPrice();
  static std::string PriceText(double price);

  engine::Ref<engine::Text> text;
  engine::ObjectRef freeUnlock;
  engine::ObjectRef gemUnlock;
};
