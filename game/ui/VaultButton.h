#pragma once
// Base of the two gem buttons of the vault screens: a face with the gem price ("GemUnlock", its label
// "GemText") and a face for a free action ("FreeUnlock"). Prices are shown as "{0}" with the price's
// plain decimal text (gem prices are small; not the big-number form).
#include <string>

#include "engine/core/Handle.h"
#include "engine/render/Text.h"
#include "game/ui/BaseButton.h"

class VaultButton : public BaseButton {
  ENGINE_REFLECT(VaultButton)

 public:
  // Fills what the content left empty: "GemText", "FreeUnlock", "GemUnlock".
  void LoadComponents() override;

  engine::Text* Text() const { return text.Get(); }
  engine::SceneObject* FreeUnlock() const { return freeUnlock.Get(); }
  engine::SceneObject* GemUnlock() const { return gemUnlock.Get(); }

 protected:
  // The gem face with `price`, or the free face.
  void ShowPrice(double price);
  void ShowFree();
  static std::string PriceText(double price);

  engine::Ref<engine::Text> text;
  engine::ObjectRef freeUnlock;
  engine::ObjectRef gemUnlock;
};
