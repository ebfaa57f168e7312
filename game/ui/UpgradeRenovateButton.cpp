#include "game/ui/UpgradeRenovateButton.h"

#include <string>

#include "engine/core/Fields.h"
#include "game/core/GameManager.h"
#include "game/data/RestaurantSO.h"
#include "game/ui/RenovateConfirmPopup.h"

ENGINE_REGISTER_COMPONENT(UpgradeRenovateButton, BaseButton) {}

void UpgradeRenovateButton::OnClick() {
  const GameManager* game = GameManager::Instance();
  const RestaurantSO* next = game ? game->RestaurantSOAfter() : nullptr;
  if (!next) return;
  RenovateConfirmPopup::Ask("RENOVATE", "Move on to the " + next->RestaurantName() + "?", "RENOVATE",
                            PopupName::RENOVATE);
}
