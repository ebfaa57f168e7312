#pragma once
// Fits its object's rectangle to the screen's safe area (Screen::SafeArea: the part not covered by
// notches and rounded corners), so the popups laid out inside it stay visible. It sets the anchors to
// the safe area as fractions of the parent's rectangle (normally the full-screen canvas) and zeroes
// the offsets. Applied on activation and again in the first frame after the screen size or the safe
// area changes (a rotation, a resized window). No content fields.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace engine {

class SafeArea : public Component {
  ENGINE_REFLECT(SafeArea)

 public:
  void OnActivated() override;
  void OnFrame() override;
  // Fits now.
  void Apply();

 private:
  Rect appliedArea_;
  int appliedWidth_ = -1;
  int appliedHeight_ = -1;
};

}  // namespace engine
