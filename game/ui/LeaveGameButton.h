#pragma once
// The leave question's "LEAVE": the host ends the game after this frame, as its window's close
// button would (the game is told it lost focus, so the save and the offline time are kept).
#include "game/ui/BaseButton.h"

class LeaveGameButton : public BaseButton {
  ENGINE_REFLECT(LeaveGameButton)

 public:
  void OnClick() override;
};
