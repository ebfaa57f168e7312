#pragma once
// The settings screen: the music, effects and vibration switches and the version line
// "Version " + the build's version, written when the popup first starts.
#include "engine/core/Handle.h"
#include "engine/render/Text.h"
#include "game/ui/BasePopup.h"

class SettingPopup : public BasePopup {
  ENGINE_REFLECT(SettingPopup)

 public:
  PopupName GetName() const override { return PopupName::SETTING; }
  // `versionText`: the descendant "VersionText" when the content left it empty.
  void LoadComponents() override;
  void OnFirstUpdate() override;

  engine::Text* VersionText() const { return versionText.Get(); }

 private:
  engine::Ref<engine::Text> versionText;
};
