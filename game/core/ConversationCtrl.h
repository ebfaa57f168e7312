#pragma once
// A speech bubble that follows its character (0.05 below the character's position) while it has one.
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/base/BaseBehaviour.h"

#include "engine/render/Text.h"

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

  engine::Ref<engine::Text> text;
  engine::ObjectRef target;
  engine::Vec3 vector{0.0f, 0.05f, 0.0f};
};
