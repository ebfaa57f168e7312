#pragma once
// Base of the counter labels: `text` is the text label on the same object (taken on creation when the
// content left it empty). Subclasses that override LoadComponents call BaseText::LoadComponents() first.
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/render/Text.h"
#include "game/base/BaseBehaviour.h"

class BaseText : public BaseBehaviour {
  ENGINE_REFLECT(BaseText)

 public:
  void LoadComponents() override;
  // Sets the label's text (nothing without a label).
  void SetText(std::string_view s);
  engine::Text* Text() const { return text.Get(); }

 protected:
  engine::Ref<engine::Text> text;
};
