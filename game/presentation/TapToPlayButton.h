#pragma once
// The loading screen's tap-to-play button. Its tap starts the running game: the click sound, then
// OnLoadingDone (if it has subscribers), then the loading screen (`uiLoading`, the button's parent
// when the content leaves it empty) is deactivated for good.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/ui/BaseButton.h"

class TapToPlayButton : public BaseButton {
  ENGINE_REFLECT(TapToPlayButton)

 public:
  // Raised once per tap, before the loading screen is hidden. Handlers run in subscription order.
  static engine::Event<> OnLoadingDone;

  void LoadComponents() override;
  void OnClick() override;

  engine::SceneObject* UiLoading() const { return uiLoading.Get(); }

 private:
  engine::ObjectRef uiLoading;
};
