#pragma once
// A setting of the settings screen with a few named choices: the button shows the saved choice in
// its label (the descendant "ValueText") each time it becomes active, and a press moves to the next
// choice (after the last, the first), saves it and puts it in force.
#include <string>

#include "engine/core/Handle.h"
#include "engine/render/Text.h"
#include "game/ui/BaseButton.h"

class SettingChoiceButton : public BaseButton {
  ENGINE_REFLECT(SettingChoiceButton)

 public:
  void LoadComponents() override;
  void OnActivated() override;
  void OnClick() override;

  virtual int ChoiceCount() const = 0;
  virtual int Current() const = 0;
  virtual void Choose(int choice) = 0;
  virtual std::string Label(int choice) const = 0;

  engine::Text* ValueText() const { return valueText.Get(); }

 protected:
  void ShowCurrent();

 private:
  engine::Ref<engine::Text> valueText;
};
