#pragma once
// The loading screen that lies over the restaurant at start-up. On its first frame it starts, side by
// side, the notification-permission sequence and the loading sequence: the bar (`fill`) fills over
// `timeLoading` seconds of game time, then the bar (`slider`) is hidden and the tap-to-play `button`
// shown. Nothing else changes until the player taps (TapToPlayButton).
//
// Loading sequence, one step per frame: while elapsed < timeLoading, elapsed += the frame's game delta
// and fill = min(elapsed / timeLoading, 1), then wait a frame. So the bar reaches exactly 1 on its
// last step; a timeLoading of 0 or less shows the button on the first frame with the fill as authored.
// Permission sequence: wait 1 s, create a permission request, wait while it is pending; the answer is
// not acted on. Both stop if the screen is deactivated.
//
// When the saved game is not being saved (read-only, another copy of the game running, a full disk:
// KeyValueStore::SavingProblem), the panel `saveNotice` says so (in its child "Message") while the
// screen is up; otherwise it is hidden.
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "engine/render/Image.h"
#include "game/base/BaseBehaviour.h"

class UILoading : public BaseBehaviour {
  ENGINE_REFLECT(UILoading)

 public:
  // Fills what the content left empty: the descendants "TapToPlayButton", "Slider", "Fill" and
  // "SaveNotice".
  void LoadComponents() override;
  // The tap-to-play button starts hidden.
  void OnCreated() override;
  void OnFirstUpdate() override;

  // Starts the permission sequence (from the start step only).
  void RequestNotificationPermission();

  engine::SceneObject* Button() const { return button.Get(); }
  engine::SceneObject* Slider() const { return slider.Get(); }
  engine::SceneObject* SaveNotice() const { return saveNotice.Get(); }
  engine::Image* Fill() const { return fill.Get(); }
  float TimeLoading() const { return timeLoading; }
  void SetTimeLoading(float v) { timeLoading = v; }

 private:
  void ShowSaveNotice();
  engine::Sequence Loading();
  engine::Sequence Permission();

  engine::ObjectRef button;
  engine::ObjectRef slider;
  engine::ObjectRef saveNotice;
  engine::Ref<engine::Image> fill;
  float timeLoading = 3.0f;
};
