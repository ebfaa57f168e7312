#pragma once
// The settings screen's text size: "Normal" or "Large" (every UI text 1.25 times its size, each held
// to its rectangle), saved and in force at once (DisplaySettings).
#include "game/presentation/SettingChoiceButton.h"

class TextSizeButton : public SettingChoiceButton {
  ENGINE_REFLECT(TextSizeButton)

 public:
  int ChoiceCount() const override { return 2; }
  int Current() const override;
  void Choose(int choice) override;
  std::string Label(int choice) const override { return choice == 1 ? "Large" : "Normal"; }
};
