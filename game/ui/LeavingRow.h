#pragma once
// A row that leaves its list without moving the list under a finger (a bought upgrade, the shop's
// gift once taken). Leave(row): the row vanishes at once (a CanvasGroup on it, added when missing:
// alpha 0, no press taken, presses fall through to the list behind) but keeps its place while a
// finger is on the screen and for kSettleSeconds after it lifts, so the row below does not slide
// under the second tap of a double tap. Then the gap closes over kCloseSeconds (held while a finger
// is down, so nothing moves under a press: the row's LayoutElement shrinks; without one the gap goes
// at once) and the row is deactivated, its group and height as they were. A row that stops being
// active while leaving (its screen closes) is deactivated at once; a row not active in the scene
// leaves at once.
//
// Times are real time, as the rest of the UI: a double tap is as fast at any game speed.
#include "engine/core/Sequence.h"
#include "game/base/BaseBehaviour.h"

class LeavingRow : public BaseBehaviour {
  ENGINE_REFLECT(LeavingRow)

 public:
  static constexpr double kSettleSeconds = 0.3;
  static constexpr double kCloseSeconds = 0.15;

  // Makes `row` leave (adding this component to it when missing); a row already leaving goes on.
  static void Leave(engine::SceneObject* row);
  static bool IsLeaving(const engine::SceneObject* row);

  void OnDeactivated() override;

 private:
  void Begin();
  engine::Sequence LeaveSequence();
  void Finish();

  // The LayoutElement's preferred height before the gap began to close; kNoRestHeight before that.
  static constexpr float kNoRestHeight = -1e30f;
  bool leaving_ = false;
  float restHeight_ = kNoRestHeight;
};
