#pragma once
// The loading screen that covers a renovation (LOADING_RENOVATE). Every showing runs Loading(): the
// bar ("Fill") goes from 0 to full over `loadingTime` seconds of game time, one step per frame (the
// first in the frame the popup is shown), holds for 0.5 s, then LoadingDone() raises OnLoadingDone
// and hides the popup. Hidden before the end, the sequence stops and the event is not raised.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "engine/render/Image.h"
#include "game/base/GameEvents.h"
#include "game/ui/BasePopup.h"

class LoadingRenovatePopup : public BasePopup {
  ENGINE_REFLECT(LoadingRenovatePopup)

 public:
  // How long the full bar is held before the end is announced.
  static constexpr double kHoldSeconds = 0.5;

  // Raised when the renovation loading screen has finished.
  static inline engine::Event<>& OnLoadingDone = GameEvents::OnRenovateLoadingDone;  // heard by the layers below

  PopupName GetName() const override { return PopupName::LOADING_RENOVATE; }
  // `fill`: the image of the descendant "Fill" when the content left it empty.
  void LoadComponents() override;
  void OnActivated() override;

  engine::Sequence Loading();
  void LoadingDone();

  engine::Image* Fill() const { return fill.Get(); }
  float LoadingTime() const { return loadingTime; }
  void SetLoadingTime(float v) { loadingTime = v; }

 private:
  void SetFill(float amount);

  engine::Ref<engine::Image> fill;
  float loadingTime = 3.0f;
};
