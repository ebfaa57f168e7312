#pragma once
// The loading screen's tap-to-play button. Its tap starts the running game: the click sound, then
// OnLoadingDone (if it has subscribers), then the loading screen (`uiLoading`, the button's parent
// when the content leaves it empty) is deactivated for good.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/base/GameEvents.h"
#include "game/ui/BaseButton.h"

class TapToPlayButton : public BaseButton {
  ENGINE_REFLECT(TapToPlayButton)

 public:
  // Raised once per tap, before the loading screen is hidden. Handlers run in subscription order.
  // It is GameEvents::OnLoadingDone, so lower layers can listen without this class.
  static inline engine::Event<>& OnLoadingDone = GameEvents::OnLoadingDone;

  void LoadComponents() override;
  void OnClick() override;

  engine::SceneObject* UiLoading() const { return uiLoading.Get(); }

 private:
  engine::ObjectRef uiLoading;
};
