/*
 * Reads the star picker on a press, opens the store page if the choice qualifies, then lets the
 * base class close the prompt.
 */
#include "game/presentation/RateButton.h"

#include "engine/core/Application.h"
#include "engine/core/Fields.h"
#include "game/data/Prefs.h"
#include "game/presentation/RateCtrl.h"

ENGINE_REGISTER_COMPONENT(RateButton, NoThanksButton) { t.Field("rateCtrl", &RateButton::rateCtrl); }

void RateButton::LoadComponents() {
  NoThanksButton::LoadComponents();
  if (!rateCtrl)
    if (engine::SceneObject* popup = FindParentByName("RatePopup"))
      rateCtrl = popup->GetComponentInChildren<RateCtrl>(true);
}

void RateButton::OnClick() {
  const RateCtrl* picker = rateCtrl.Get();
  // StarCount() is an index: 2 means three stars, 1 is too few and -1 means none chosen.
  if (picker && picker->StarCount() >= 2 && !Prefs::IsRate()) {
    Prefs::SetIsRate(true);
    engine::Application::GetPlatform().OpenStorePage(engine::Application::Identifier());
  }
  NoThanksButton::OnClick();
}
