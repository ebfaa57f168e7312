#pragma once
// The cooking machines of one dish. The content gives a machine template (a sprite renderer on the
// first child of the first child, deactivated once loaded) and a parent for the machines (the second
// child, "Position"). SetMachine makes the machine spots, all inactive; UnlockPosition opens them one
// at a time, in child order; GetPositionCooking picks the first free open machine.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "game/base/BaseBehaviour.h"
#include "game/core/PositionCooking.h"

namespace engine {
class Sprite;
}

class CookingPositionCtrl : public BaseBehaviour {
  ENGINE_REFLECT(CookingPositionCtrl)

 public:
  // Fills what the content left empty: the template (then deactivates it) and the machines' parent.
  void LoadComponents() override;

  // The first open machine whose status is FREE; nullptr when none.
  PositionCooking* GetPositionCooking() const;
  // reload false: `numberOfMachine` copies of the template under the machines' parent, named
  // "Pos 1", "Pos 2"…, showing `machineSprite`, inactive until unlocked.
  // reload true: every child of the direct child "Position" is re-skinned with `machineSprite`.
  void SetMachine(engine::Sprite* machineSprite, int numberOfMachine, bool reload);
  // Opens the next machine spot in child order: it joins PositionCookings(), is activated, shows a
  // smoke puff, and the dispatcher is asked to cook again (an order waiting for a machine starts at
  // once). Past the last spot: nothing.
  void UnlockPosition();

  engine::SpriteRenderer* Template() const { return template_.Get(); }
  void SetTemplate(engine::Ref<engine::SpriteRenderer> v) { template_ = v; }
  engine::SceneObject* Position() const { return position.Get(); }
  void SetPosition(engine::ObjectRef v) { position = v; }
  // The open machines, in the order they were opened.
  const std::vector<engine::Ref<PositionCooking>>& PositionCookings() const { return positionCookings; }

 private:
  engine::Ref<engine::SpriteRenderer> template_;  // "template" in content
  engine::ObjectRef position;
  std::vector<engine::Ref<PositionCooking>> positionCookings;
};
