#pragma once
// A text label. In world space (no Canvas above it) it is drawn at its object's position with
// `fontSize` in world units; under a Canvas it fills its RectTransform and `fontSize` is in canvas
// (reference) pixels; `align` and `verticalAlign` place the lines inside that rect. Every label uses the game's TTF
// font; the backend caches rendered text.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/render/DrawVersion.h"
#include "engine/render/SortingLayer.h"

namespace engine {

ENGINE_ENUM(TextAlign, Left, Center, Right)
// Where the block of lines sits in the label's rect from top to bottom. Middle is the default so
// that labels laid out before there was a choice keep their place.
ENGINE_ENUM(TextVerticalAlign, Top, Middle, Bottom)

class Text : public Component {
  ENGINE_REFLECT(Text)

 public:
  const std::string& GetText() const { return text; }
  void SetText(std::string_view t) {
    if (text == t) return;
    text.assign(t.data(), t.size());
    version_.Touch();
  }

  float FontSize() const { return fontSize; }
  void SetFontSize(float s) { version_.Change(fontSize, s); }
  Color GetColor() const { return color; }
  void SetColor(Color c) { version_.Change(color, c); }
  // The outline's width is in the unit of fontSize; 0 = no outline.
  Color OutlineColor() const { return outlineColor; }
  void SetOutlineColor(Color c) { version_.Change(outlineColor, c); }
  float OutlineWidth() const { return outlineWidth; }
  void SetOutlineWidth(float w) { version_.Change(outlineWidth, w); }
  TextAlign Align() const { return align; }
  void SetAlign(TextAlign a) { version_.Change(align, a); }
  TextVerticalAlign VerticalAlign() const { return verticalAlign; }
  void SetVerticalAlign(TextVerticalAlign a) { version_.Change(verticalAlign, a); }
  SortingLayer Layer() const { return layer; }
  void SetLayer(SortingLayer l) { version_.Change(layer, l); }
  int Order() const { return order; }
  void SetOrder(int o) { version_.Change(order, o); }
  bool Bold() const { return bold; }
  void SetBold(bool b) { version_.Change(bold, b); }
  // Wrap width (world units or canvas pixels); 0 = one line.
  float WrapWidth() const { return wrapWidth; }
  void SetWrapWidth(float w) { version_.Change(wrapWidth, w); }

  // Moves with every setter call (DrawVersion).
  const uint32_t& RenderVersion() const { return version_.Value(); }

 private:
  std::string text;
  float fontSize = 0.3f;
  Color color = Color::White();
  Color outlineColor = {0.24f, 0.14f, 0.09f, 1.0f};
  float outlineWidth = 0.0f;
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  SortingLayer layer = SortingLayer::WorldLabels;
  int order = 0;
  bool bold = true;
  float wrapWidth = 0.0f;
  DrawVersion version_;
};

}  // namespace engine
