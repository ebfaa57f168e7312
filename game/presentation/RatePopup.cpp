/*
 * Fills in the rating prompt's question from the application's display name on the popup's first
 * update; a missing text component leaves the popup without that line being written.
 */
#include "game/presentation/RatePopup.h"

#include "engine/core/Application.h"
#include "engine/core/Fields.h"

ENGINE_REGISTER_COMPONENT(RatePopup, BasePopup) { t.Field("text", &RatePopup::text); }

void RatePopup::LoadComponents() {
  BasePopup::LoadComponents();
  if (!text)
    if (engine::SceneObject* o = FindChildByName("Text")) text = o->GetComponent<engine::Text>();
}

void RatePopup::OnFirstUpdate() {
  BasePopup::OnFirstUpdate();
  if (engine::Text* t = text.Get()) t->SetText("Enjoying " + engine::Application::DisplayName() + "?");
}
