/*
 * A click puts the travel question for the next city; an empty city name means no journey is open,
 * so nothing is asked.
 */
#include "game/ui/TravelButton.h"

#include <string>

#include "engine/core/Fields.h"
#include "game/economy/RenovationProgress.h"
#include "game/ui/RenovateConfirmPopup.h"

ENGINE_REGISTER_COMPONENT(TravelButton, BaseButton) {}

void TravelButton::OnClick() {
  const std::string next = RenovationProgress::Now().NextCity();
  if (next.empty()) return;
  RenovateConfirmPopup::Ask("TRAVEL", "Travel on to " + next + "?", "TRAVEL", PopupName::MAP);
}
