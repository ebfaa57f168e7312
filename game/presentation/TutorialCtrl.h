#pragma once
// A tutorial overlay: a fixed sequence of step objects, authored with step 0 shown and the others
// hidden. Next() hides the current step and shows the following one; passing the last step tells the
// TutorialManager (Done) and then deactivates the overlay (it is not destroyed).
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "game/base/BaseBehaviour.h"

class TutorialCtrl : public BaseBehaviour {
  ENGINE_REFLECT(TutorialCtrl)

 public:
  // `tutorials`: the overlay's direct children, in child order, when the content left it empty.
  void LoadComponents() override;

  void Next();

  int32_t Index() const { return index; }
  void SetIndex(int32_t v) { index = v; }
  const std::vector<engine::ObjectRef>& Tutorials() const { return tutorials; }

 private:
  std::vector<engine::ObjectRef> tutorials;
  int32_t index = 0;
};
