#pragma once
// Owner of every popup: finds or creates a popup by name, brings it to the front, hides it, and
// answers whether anything modal is on screen. (Minimal for now: lands with the screens.)
#include "engine/core/Handle.h"
#include "game/core/BaseBehaviour.h"
#include "game/ui/PopupName.h"

class BasePopup;

class PopupManager : public BaseBehaviour {
  ENGINE_REFLECT(PopupManager)

 public:
  static PopupManager* Instance() { return instance.Get(); }
  BasePopup* ShowPopup(PopupName popupName);
  BasePopup* HidePopup(PopupName popupName);
  void HideAllPopup();
  bool IsShowPopup() const;
  void OnCreated() override;

 private:
  static engine::Ref<PopupManager> instance;
};
