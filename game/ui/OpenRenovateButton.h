#pragma once
// The home overlay's renovation entry: shows the renovation screen. Its badge ("CanUpgradeImage")
// follows UpgradeCtrl::OnRenovarateChanged while active; it is not re-read on activation, so it keeps
// its authored state until the first change.
#include "engine/core/Handle.h"
#include "game/ui/BaseButton.h"

class OpenRenovateButton : public BaseButton {
  ENGINE_REFLECT(OpenRenovateButton)

 public:
  // `canRenovate`: the descendant "CanUpgradeImage" when the content left it empty.
  void LoadComponents() override;
  void OnActivated() override;
  void OnClick() override;
  void RenovarateChangedHandle(bool canRenovate);

  engine::SceneObject* CanRenovate() const { return canRenovate.Get(); }

 private:
  engine::ObjectRef canRenovate;
};
