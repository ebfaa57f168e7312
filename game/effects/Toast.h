#pragma once
// A toast: one line of text.
#include <string_view>

#include "engine/core/Handle.h"
#include "game/base/BaseBehaviour.h"

#include "engine/render/Text.h"

class Toast : public BaseBehaviour {
  ENGINE_REFLECT(Toast)

 public:
  engine::Text* Text() const { return text.Get(); }
  // `text`: the first text among the descendants, when empty.
  void LoadComponents() override;
  void SetMessage(std::string_view message);

 private:
  engine::Ref<engine::Text> text;
};
