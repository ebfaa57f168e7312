#pragma once
// One tutorial step's focus on the control it asks the player to press: every frame it finds that
// control, covers the rest of the screen with four blockers (children "BlockTop", "BlockBottom",
// "BlockLeft", "BlockRight", images that take presses) so only the control is reachable, and bobs a
// pointer (child "Pointer") above it (below it with `pointBelow`). The step object must cover the
// whole canvas (stretched).
//
// The control: the first active object named `targetName` (below the first active object named
// `targetParent` when that is set), searched depth first; with `interactableOnly`, the first whose
// Button is interactable. With `includeChild` set, the free room also takes in that direct child of
// the control when it is active (a caption hanging below a round button stays out of the dim); the
// room is one rectangle, the smallest holding both. Until the control is found, blockers and pointer are hidden, so a
// step can never leave the screen without a way through.
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/base/BaseBehaviour.h"

class TutorialFocus : public BaseBehaviour {
  ENGINE_REFLECT(TutorialFocus)

 public:
  void LoadComponents() override;
  void OnActivated() override;
  void OnFrame() override;

  // The control the step points at now, or nullptr.
  engine::SceneObject* FindTarget() const;
  bool HasTarget() const { return hasTarget_; }

 private:
  void Place();
  void ShowParts(bool show);

  std::string targetParent;
  std::string targetName;
  std::string includeChild;
  bool interactableOnly = false;
  bool pointBelow = false;
  float padding = 12.0f;    // canvas units of free room around the control
  float bobHeight = 18.0f;  // canvas units the pointer moves up and down
  engine::ObjectRef blockTop, blockBottom, blockLeft, blockRight, pointer;
  bool hasTarget_ = false;
};
