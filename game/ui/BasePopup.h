#pragma once
// Base of every popup. (Minimal for now: show/hide animations land with the screens.)
#include "game/core/BaseBehaviour.h"
#include "game/ui/PopupName.h"

class BasePopup : public BaseBehaviour {
  ENGINE_REFLECT(BasePopup)

 public:
  virtual PopupName GetName() const = 0;
  PopupName GetPopupName() const { return GetName(); }
  void SetActive(bool active) { active ? Visible() : Invisible(); }
  void Visible() { Object()->SetActive(true); }
  void Invisible() { Object()->SetActive(false); }
};
