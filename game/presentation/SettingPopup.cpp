/*
 * Finds the version label while loading components, unless the content already set it, and writes
 * the build's version into it on the first update; without a label nothing is written.
 */
#include "game/presentation/SettingPopup.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Fields.h"

ENGINE_REGISTER_COMPONENT(SettingPopup, BasePopup) { t.Field("versionText", &SettingPopup::versionText); }

void SettingPopup::LoadComponents() {
  BasePopup::LoadComponents();
  if (!versionText)
    if (engine::SceneObject* o = FindChildByName("VersionText")) versionText = o->GetComponent<engine::Text>();
}

void SettingPopup::OnFirstUpdate() {
  BasePopup::OnFirstUpdate();
  if (engine::Text* t = versionText.Get()) t->SetText("Version " + engine::Application::Version());
}
