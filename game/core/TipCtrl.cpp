/*
 * Keeps a running total of tips and rewrites the label on each one; deactivation zeroes the total
 * for the next use.
 */
#include "game/core/TipCtrl.h"

#include "engine/core/Fields.h"
#include "game/data/NumberFormat.h"

ENGINE_REGISTER_COMPONENT(TipCtrl, BaseBehaviour) {
  t.Field("text", &TipCtrl::text).Field("position", &TipCtrl::position).Field("totalTip", &TipCtrl::totalTip);
}

void TipCtrl::LoadComponents() {
  BaseBehaviour::LoadComponents();
  if (!text) text = Object()->GetComponentInChildren<engine::Text>(true);
  if (!position) position = FindChildByName("Position");
}

void TipCtrl::OnDeactivated() {
  BaseBehaviour::OnDeactivated();
  totalTip = 0.0;
}

void TipCtrl::Tip(double value) {
  totalTip += value;
  // Shows the sum, not the latest tip: 5 and then 7 display 12.
  if (text) text->SetText(NumberFormat::Format(totalTip));
}
