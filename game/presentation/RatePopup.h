#pragma once
// The rating prompt: "Enjoying " + the game's display name + "?", a star picker, a rate button and a
// decline button. No game flow shows it; it appears only where a caller asks the popup manager for RATE.
#include "engine/core/Handle.h"
#include "engine/render/Text.h"
#include "game/ui/BasePopup.h"

class RatePopup : public BasePopup {
  ENGINE_REFLECT(RatePopup)

 public:
  PopupName GetName() const override { return PopupName::RATE; }
  // `text`: the descendant "Text" when the content left it empty.
  void LoadComponents() override;
  void OnFirstUpdate() override;

  engine::Text* Text() const { return text.Get(); }

 private:
  engine::Ref<engine::Text> text;
};
