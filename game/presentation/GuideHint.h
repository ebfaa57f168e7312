#pragma once
// The first minute's pointer: a hand that bobs over the one thing a new player should do next, until
// they have levelled up their first dish; the upgrade tutorial takes over from there.
//
// Steps, read from the game as it is each frame (nothing is saved: a player who quits half-way is led
// from where they stand):
//   TAP_TO_PLAY   the loading screen's "tap to play" is up
//   OPEN          the opening popup's button of a restaurant never opened
//   DISH          the first dish's level-up arrow (or, while that dish is locked, its padlock)
//   UNLOCK        the unlock panel of the first dish: its unlock button
//   LEVEL_UP      the first dish's panel: its level-up button
// Only in the first restaurant of the first city, only while the upgrade tutorial has never started
// and no tutorial runs, and only until the first dish stands at level 1 or more. A world target
// under an open popup, or a target not shown, shows no hand (the step waits: e.g. the arrow appears
// once the gold covers the next level).
//
// The hand is a UI image of the overlay canvas (drawn over the world and every popup; it takes no
// presses, so a tap on the pointed thing reaches it). Its fingertip is the pivot; it rests on the
// target's centre and rises by up to `bobHeight` world units, `bobPerSecond` times a second.
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneSingleton.h"
#include "game/base/BaseBehaviour.h"
#include "game/presentation/GuideStep.h"

class DishCtrl;

class GuideHint : public BaseBehaviour {
  ENGINE_REFLECT(GuideHint)

 public:
  static GuideHint* Instance() { return instance.Get(); }

  void OnCreated() override;
  // `hand`: the child "Hand" when the content left it empty.
  void LoadComponents() override;
  void OnFrame() override;

  // The step shown this frame (NONE: no hand) and the screen point the fingertip rests on.
  GuideStep Step() const { return step; }
  engine::Vec2 PointedScreenPoint() const { return pointed; }
  // True once the guide has nothing more to show in this game (it then stops looking).
  bool IsDone() const { return done; }
  engine::SceneObject* Hand() const { return hand.Get(); }

 private:
  static engine::SceneSingleton<GuideHint> instance;

  // The step due now and the object it points at (nullptr: none).
  GuideStep Decide(engine::SceneObject*& target);
  DishCtrl* FirstDish() const;
  bool TargetPoint(engine::SceneObject* target, engine::Vec2& screen) const;

  engine::ObjectRef hand;
  float bobHeight = 0.3f;
  float bobPerSecond = 1.4f;
  GuideStep step = GuideStep::NONE;
  engine::Vec2 pointed;
  bool done = false;
};
