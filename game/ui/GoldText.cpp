#include "game/ui/GoldText.h"

#include "engine/core/Fields.h"
#include "game/data/DisplaySettings.h"
#include "game/data/NumberFormat.h"
#include "game/economy/GoldCtrl.h"

ENGINE_REGISTER_COMPONENT(GoldText, BaseText) {}

void GoldText::OnFirstUpdate() {
  BaseText::OnFirstUpdate();
  if (GoldCtrl* gold = GoldCtrl::Instance()) SetText(NumberFormat::Format(gold->Value()));
}

void GoldText::OnActivated() {
  BaseText::OnActivated();
  if (GoldCtrl* gold = GoldCtrl::Instance()) SetText(NumberFormat::Format(gold->Value()));
  Listen(GoldCtrl::OnGoldChanged, [this](double gold) { GoldChangedHandler(gold); });
  Listen(DisplaySettings::OnChanged, [this] {
    if (GoldCtrl* gold = GoldCtrl::Instance()) SetText(NumberFormat::Format(gold->Value()));
  });
}

void GoldText::GoldChangedHandler(double gold) { SetText(NumberFormat::Format(gold)); }
