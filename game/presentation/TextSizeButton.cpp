/*
 * Stores a two-way choice as one flag: choice 1 is large text, any other value is normal.
 */
#include "game/presentation/TextSizeButton.h"

#include "engine/core/Fields.h"
#include "game/data/DisplaySettings.h"

ENGINE_REGISTER_COMPONENT(TextSizeButton, SettingChoiceButton) {}

int TextSizeButton::Current() const { return DisplaySettings::IsLargeText() ? 1 : 0; }

void TextSizeButton::Choose(int choice) { DisplaySettings::SetLargeText(choice == 1); }
