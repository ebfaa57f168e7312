#pragma once
// The gold-gain number: a text on a "Canvas" child that floats up.
#include "engine/core/Handle.h"
#include "game/base/BaseBehaviour.h"

#include "engine/render/Text.h"

class GetGoldEffect : public BaseBehaviour {
  ENGINE_REFLECT(GetGoldEffect)

 public:
  engine::Text* Text() const { return text.Get(); }
  engine::SceneObject* Canvas() const { return canvas.Get(); }

  // `text`: the first text among the descendants; `canvas`: the descendant "Canvas".
  void LoadComponents() override;
  // Shows `value` in the big-number format and floats the canvas from local height 0 to 1 over `seconds`.
  void Show(double value, float seconds);

 private:
  engine::Ref<engine::Text> text;
  engine::ObjectRef canvas;
};
