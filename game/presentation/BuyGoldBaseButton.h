#pragma once
// Base of the shop's gold packs: Price() gems buy `profit` × Multi() gold, `profit` being the shop's
// value fixed when it was shown. Interactable exactly while the gems cover the price (checked on
// activation and on every gem change while active). A press without enough gems shows
// "Not Enough Gem" and changes nothing. `shopPopup`: the ShopPopup of the ancestor "ShopPopup".
#include <cstdint>

#include "engine/core/Handle.h"
#include "game/presentation/ShopPopup.h"
#include "game/ui/BaseButton.h"

class BuyGoldBaseButton : public BaseButton {
  ENGINE_REFLECT(BuyGoldBaseButton)

 public:
  static constexpr const char* kNotEnoughGem = "Not Enough Gem";

  virtual int32_t Price() const = 0;
  virtual float Multi() const = 0;

  void LoadComponents() override;
  void OnActivated() override;
  void OnClick() override;
  void GemChangedHandler(double gem);

  ::ShopPopup* ShopPopup() const { return shopPopup.Get(); }

 protected:
  engine::Ref<::ShopPopup> shopPopup;
};
