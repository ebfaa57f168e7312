/*
 * Supplies the number notation setting to the choice cycling of SettingChoiceButton: choice 0 is
 * suffixes, choice 1 scientific, and DisplaySettings holds the value.
 */
#include "game/presentation/NumberNotationButton.h"

#include "engine/core/Fields.h"
#include "game/data/DisplaySettings.h"

ENGINE_REGISTER_COMPONENT(NumberNotationButton, SettingChoiceButton) {}

namespace {
constexpr double kExample = 1500.0;

// Must stay the inverse of Current(); an index other than 1 falls back to suffixes.
NumberFormat::Notation NotationOf(int choice) {
  return choice == 1 ? NumberFormat::Notation::SCIENTIFIC : NumberFormat::Notation::SUFFIXES;
}
}  // namespace

int NumberNotationButton::Current() const {
  return DisplaySettings::Notation() == NumberFormat::Notation::SCIENTIFIC ? 1 : 0;
}

void NumberNotationButton::Choose(int choice) { DisplaySettings::SetNotation(NotationOf(choice)); }

std::string NumberNotationButton::Label(int choice) const {
  // Formats with the named choice, not the one in force.
  return NotationOf(choice) == NumberFormat::Notation::SCIENTIFIC ? NumberFormat::FormatScientific(kExample)
                                                                  : NumberFormat::FormatSuffixes(kExample);
}
