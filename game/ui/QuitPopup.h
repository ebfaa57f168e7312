#pragma once
// The question back asks on the home screen with nothing open: leave the game, or stay. Only where
// the game may end itself (Platform::CanQuit; a web page never asks).
#include "game/ui/BasePopup.h"

class QuitPopup : public BasePopup {
  ENGINE_REFLECT(QuitPopup)

 public:
  PopupName GetName() const override { return PopupName::QUIT; }
};
