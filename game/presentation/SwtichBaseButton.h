#pragma once
// An on/off switch of the settings screen. Each time it becomes active it shows the saved setting
// (IsTurnOn()); a press (after the click sound) flips the shown state and then applies the kind's own
// effect. The switch and the sound manager each keep their own copy of the state; both start from the
// saved value and both flip on every press, so they agree.
#include "engine/core/Handle.h"
#include "game/ui/BaseButton.h"

class SwtichBaseButton : public BaseButton {
  ENGINE_REFLECT(SwtichBaseButton)

 public:
  // `on` / `off`: the switch's first / second child when the content left them empty.
  void LoadComponents() override;
  void OnActivated() override;
  // Flips isTurnOn and the faces; subclasses call this first, then apply their setting.
  void OnClick() override;
  // The saved setting this switch shows.
  virtual bool IsTurnOn() = 0;

  bool TurnedOn() const { return isTurnOn; }
  engine::SceneObject* On() const { return on.Get(); }
  engine::SceneObject* Off() const { return off.Get(); }

 protected:
  void UpdateFaces();

  engine::ObjectRef on;
  engine::ObjectRef off;
  bool isTurnOn = false;
};
