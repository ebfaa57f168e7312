#pragma once
// Copies the whole save, as a save code (SaveCode), to the clipboard and says so in a toast.
#include "game/ui/BaseButton.h"

class ExportSaveButton : public BaseButton {
  ENGINE_REFLECT(ExportSaveButton)

 public:
  void OnClick() override;
};
