#pragma once
// The vibration switch: shows and saves "IS_VIBRATION_ON", which VibrationUtils honours. On a device
// that cannot vibrate (Platform::SupportsVibration) the switch says so instead: its on/off faces are
// hidden, its `unavailable` note (the descendant "Unavailable") is shown and the switch is not
// interactable, so a press changes nothing.
#include "engine/core/Handle.h"
#include "game/presentation/SwtichBaseButton.h"

class VibrationSwitch : public SwtichBaseButton {
  ENGINE_REFLECT(VibrationSwitch)

 public:
  void LoadComponents() override;
  void OnActivated() override;
  void OnClick() override;
  bool IsTurnOn() override;

  // Whether the device can vibrate, as the platform tells.
  static bool Available();
  engine::SceneObject* Unavailable() const { return unavailable.Get(); }

 private:
  engine::ObjectRef unavailable;
};
