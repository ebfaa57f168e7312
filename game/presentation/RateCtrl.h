#pragma once
// The star picker of the rating prompt. starCount is the index of the chosen star (0 = one star),
// -1 = none; each activation starts with none. A press or a drag over the picker chooses the first
// star (in star order) whose name is the name of an object under the pointer; over no star the choice
// stays. Star i's first child (its filled look) is shown exactly when starCount >= i. Star names must
// be distinct.
//
// The picker's EventTrigger (added when the object has none) is bound on creation: PointerDown, Drag
// and EndDrag call the three handlers below.
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/PointerEventData.h"
#include "game/base/BaseBehaviour.h"

class RateCtrl : public BaseBehaviour {
  ENGINE_REFLECT(RateCtrl)

 public:
  // `stars`: the picker's direct children, in child order, when the content left it empty.
  void LoadComponents() override;
  void OnCreated() override;
  void OnActivated() override;

  void OnPointerDown(const engine::PointerEventData& eventData);
  void OnDrag(const engine::PointerEventData& eventData);
  void OnEndDrag(const engine::PointerEventData& eventData);

  int32_t StarCount() const { return starCount; }
  void SetStarCount(int32_t v) { starCount = v; }
  const std::vector<engine::ObjectRef>& Stars() const { return stars; }

 private:
  void PickAt(const engine::PointerEventData& eventData);
  void Redraw();

  std::vector<engine::ObjectRef> stars;
  int32_t starCount = -1;
};
