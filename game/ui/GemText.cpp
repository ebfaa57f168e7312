#include "game/ui/GemText.h"

#include "engine/core/Fields.h"
#include "game/data/NumberFormat.h"
#include "game/economy/GemCtrl.h"

ENGINE_REGISTER_COMPONENT(GemText, BaseText) {}

void GemText::OnFirstUpdate() {
  BaseText::OnFirstUpdate();
  if (GemCtrl* gem = GemCtrl::Instance()) SetText(NumberFormat::Format(gem->Value()));
}

void GemText::OnActivated() {
  BaseText::OnActivated();
  if (GemCtrl* gem = GemCtrl::Instance()) SetText(NumberFormat::Format(gem->Value()));
  Listen(GemCtrl::OnGemChanged, [this](double gem) { GemChangedHandler(gem); });
}

void GemText::GemChangedHandler(double gem) { SetText(NumberFormat::Format(gem)); }
