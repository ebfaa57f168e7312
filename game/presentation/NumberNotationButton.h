#pragma once
// The settings screen's number notation: suffixes ("1.5K") or scientific ("1.5e3"), saved and used
// by every amount at once (DisplaySettings).
#include "game/presentation/SettingChoiceButton.h"

class NumberNotationButton : public SettingChoiceButton {
  ENGINE_REFLECT(NumberNotationButton)

 public:
  int ChoiceCount() const override { return 2; }
  int Current() const override;
  void Choose(int choice) override;
  // The choice shown on an example amount: "1.5K" / "1.5e3".
  std::string Label(int choice) const override;
};
