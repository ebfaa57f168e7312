/*
 * Writes the boost controller's total multiplier as its text when the handler inherited from
 * BoostText runs; without a controller the text stays unchanged.
 */
#include "game/ui/TotalBoostText.h"

#include "engine/core/Fields.h"
#include "game/data/NumberText.h"
#include "game/data/TextFormat.h"
#include "game/economy/BoostCtrl.h"

ENGINE_REGISTER_COMPONENT(TotalBoostText, BoostText) {}

void TotalBoostText::UpgradeVaultHandle() {
  const BoostCtrl* boost = BoostCtrl::Instance();
  if (!boost) return;
  SetText(TextFormat::Format(kTotalFormat, {NumberText::DisplayFloat(boost->GetBoost())}));
}
