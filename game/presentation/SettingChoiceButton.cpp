/*
 * Runs the cycle shared by the choice settings: subclasses supply the count, the current index,
 * the setter and the label.
 */
#include "game/presentation/SettingChoiceButton.h"

#include "engine/core/Fields.h"

ENGINE_REGISTER_COMPONENT(SettingChoiceButton, BaseButton) { t.Field("valueText", &SettingChoiceButton::valueText); }

void SettingChoiceButton::LoadComponents() {
  BaseButton::LoadComponents();
  if (!valueText)
    if (engine::SceneObject* o = FindChildByName("ValueText")) valueText = o->GetComponent<engine::Text>();
}

void SettingChoiceButton::OnActivated() {
  BaseButton::OnActivated();
  ShowCurrent();
}

void SettingChoiceButton::OnClick() {
  const int count = ChoiceCount();
  if (count <= 0) return;
  // With two choices, 0 goes to 1 and 1 wraps to 0. The guard above keeps the modulo from dividing
  // by zero.
  Choose((Current() + 1) % count);
  ShowCurrent();
}

void SettingChoiceButton::ShowCurrent() {
  if (engine::Text* t = valueText.Get()) t->SetText(Label(Current()));
}
