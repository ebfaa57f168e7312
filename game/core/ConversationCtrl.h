#pragma once
// A speech bubble that follows its character (0.05 below the character's position) while it has one,
// risen just enough to clear the order bubbles and the speech bubbles shown before it (BubbleLayout).
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/base/BaseBehaviour.h"

#include "engine/render/Text.h"

namespace engine {
class SpriteRenderer;
}

class ConversationCtrl : public BaseBehaviour {
  ENGINE_REFLECT(ConversationCtrl)

 public:
  engine::SceneObject* Target() const { return target.Get(); }
  engine::Text* Text() const { return text.Get(); }

  void LoadComponents() override;
  void OnFrame() override;
  // Forgets the target.
  void OnDeactivated() override;

  void SetTarget(engine::SceneObject* target);
  void SetText(std::string_view s);

 private:
  void Follow();
  // Finds the renderers of this bubble and of every bubble it must clear (Follow's order).
  void FindDrawn();

  engine::Ref<engine::Text> text;
  engine::ObjectRef target;
  engine::Vec3 vector{0.0f, 0.05f, 0.0f};
  std::vector<engine::Rect> taken_;  // kept between frames: placing allocates nothing once warm
  // The renderers found by FindDrawn: which bubbles draw with which renderer changes only with the
  // scene's lookup version (objects made, destroyed, moved, shown or hidden, components added), so
  // they are looked up again only when it moves or the holders change.
  const engine::SpriteRenderer* mine_ = nullptr;
  std::vector<const engine::SpriteRenderer*> others_;
  uint64_t drawnVersion_ = ~uint64_t{0};
  const engine::SceneObject* drawnHolder_ = nullptr;
  const engine::SceneObject* drawnOrders_ = nullptr;
};
