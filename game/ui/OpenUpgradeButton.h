#pragma once
// The home overlay's entry to the upgrade screen. Its badge ("CanUpgradeImage") shows while some
// upgrade is affordable: read once on start, then following UpgradeCtrl::OnUpgradeStatusChanged
// while active (not re-read on re-activation). A click shows the screen, then advances the tutorial.
#include "engine/core/Handle.h"
#include "game/ui/BaseButton.h"

class OpenUpgradeButton : public BaseButton {
  ENGINE_REFLECT(OpenUpgradeButton)

 public:
  void LoadComponents() override;
  void OnFirstUpdate() override;
  void OnActivated() override;
  void OnClick() override;
  void UpgradeStatusChangeHandle(bool canUpgrade);

  engine::SceneObject* CanUpgrade() const { return canUpgrade.Get(); }

 private:
  engine::ObjectRef canUpgrade;
};
