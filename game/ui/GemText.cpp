#include "game/ui/GemText.h"

#include "engine/core/Fields.h"
#include "game/data/DisplaySettings.h"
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
  Listen(DisplaySettings::OnChanged, [this] {
    if (GemCtrl* gem = GemCtrl::Instance()) SetText(NumberFormat::Format(gem->Value()));
  });
}

void GemText::GemChangedHandler(double gem) { SetText(NumberFormat::Format(gem)); }
