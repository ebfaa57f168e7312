#pragma once
// Closes the list of backups.
#include "game/ui/BaseButton.h"

class ExitBackupButton : public BaseButton {
  ENGINE_REFLECT(ExitBackupButton)

 public:
  void OnClick() override;
  bool ClosesPopup() const override { return true; }
};
