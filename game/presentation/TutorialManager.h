#pragma once
// The two one-time guided tutorials (upgrade, vault): decides when one starts, creates its overlay
// and advances it when the player does what the current step asks. (Minimal for now: the screens need
// IsShowTutorial and NextTutorial; starting and running the overlays lands with the tutorial.)
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/core/BaseBehaviour.h"

class TutorialManager : public BaseBehaviour {
  ENGINE_REFLECT(TutorialManager)

 public:
  // Raised after the upgrade tutorial's overlay is created.
  static engine::Event<> OnShowTutorialUpgrade;
  // Raised when any tutorial passes its last step.
  static engine::Event<> OnTutorialDone;

  static TutorialManager* Instance() { return instance.Get(); }

  // The last one created wins.
  void OnCreated() override;

  // True from the start of a tutorial until its last step is passed.
  bool IsShowTutorial() const { return isShowTutorial; }
  void SetIsShowTutorial(bool v) { isShowTutorial = v; }
  // Advances the running tutorial by one step; nothing when none runs.
  void NextTutorial();

 private:
  static engine::Ref<TutorialManager> instance;
  bool isShowTutorial = false;
};
