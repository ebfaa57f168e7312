#pragma once
// The drawing backend behind the render system. A frame is BeginFrame, any number of Draw calls in
// back-to-front order, EndFrame. MeasureText may be called at any time (UI layout), also outside a
// frame, and gives the size in px of the text as Draw would lay it out.
//
// Renderer::Current() is the renderer the running game draws with and measures text with; the host sets
// it. Without one, a headless NullRenderer with estimated text metrics answers.
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/DrawItem.h"

namespace engine {

class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual void BeginFrame(Color clear) = 0;
  virtual void Draw(const DrawItem& item) = 0;
  virtual void EndFrame() = 0;
  // Size in px of `text` at `pxSize`; with wrapWidth > 0 the text breaks into lines no wider than it.
  virtual Vec2 MeasureText(std::string_view text, float pxSize, bool bold = true, float wrapWidth = 0.0f) = 0;

  static Renderer& Current();
  // nullptr goes back to the headless default. The renderer must outlive its use as current.
  static void SetCurrent(Renderer* renderer);
};

}  // namespace engine
