#pragma once
// Opens the popup its content names (`popup`): the settings screen's entries to the statistics and
// the credits.
#include "game/ui/BaseButton.h"
#include "game/ui/PopupName.h"

class ShowPopupButton : public BaseButton {
  ENGINE_REFLECT(ShowPopupButton)

 public:
  void OnClick() override;
  PopupName Popup() const { return popup; }

 private:
  PopupName popup = PopupName::SETTING;
};
