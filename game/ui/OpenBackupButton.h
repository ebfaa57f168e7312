#pragma once
// Shows the list of backups (BackupPopup).
#include "game/ui/BaseButton.h"

class OpenBackupButton : public BaseButton {
  ENGINE_REFLECT(OpenBackupButton)

 public:
  void OnClick() override;
};
