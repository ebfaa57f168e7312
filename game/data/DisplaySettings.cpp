/*
 * Keeps no copy of the settings: getters read Prefs, and Apply pushes what they return into
 * NumberFormat and the canvas.
 */
#include "game/data/DisplaySettings.h"

#include "engine/ui/Canvas.h"
#include "game/data/Prefs.h"

engine::Event<> DisplaySettings::OnChanged;

void DisplaySettings::Apply() {
  NumberFormat::SetNotation(Notation());
  engine::Canvas::SetTextScale(IsLargeText() ? kLargeTextScale : 1.0f);
}

NumberFormat::Notation DisplaySettings::Notation() {
  return Prefs::NumberNotation() == 1 ? NumberFormat::Notation::SCIENTIFIC : NumberFormat::Notation::SUFFIXES;
}

// The save must come first, because Apply reads the value back from Prefs, and OnChanged last, so
// that listeners format with the new notation.
void DisplaySettings::SetNotation(NumberFormat::Notation notation) {
  Prefs::SetNumberNotation(notation == NumberFormat::Notation::SCIENTIFIC ? 1 : 0);
  Apply();
  OnChanged.Raise();
}

bool DisplaySettings::IsLargeText() { return Prefs::TextSize() == 1; }

void DisplaySettings::SetLargeText(bool large) {
  Prefs::SetTextSize(large ? 1 : 0);
  Apply();
  OnChanged.Raise();
}
