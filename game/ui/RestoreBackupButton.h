#pragma once
// A row of the backup list: asks before going back to the copy the row shows (BackupPopup::CopyAt
// with this row's `index`).
#include "game/ui/BaseButton.h"

class RestoreBackupButton : public BaseButton {
  ENGINE_REFLECT(RestoreBackupButton)

 public:
  void OnClick() override;
  int Index() const { return index; }

 private:
  int index = 0;
};
