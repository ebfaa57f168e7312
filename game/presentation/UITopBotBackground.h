#pragma once
// A full-screen background strip that fills the screen beyond the safe area: BOT below it, TOP above
// it. On start and every frame, the strip's free anchor follows the safe area's edge (its sibling
// "SafeArea"): BOT sets its upper-right anchor to (1, the safe area's bottom anchor), TOP its
// lower-left anchor to (0, the safe area's top anchor), whenever that changed (a rotation, a resized
// window).
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "game/base/BaseBehaviour.h"
#include "game/presentation/BackgroundEnum.h"

class UITopBotBackground : public BaseBehaviour {
  ENGINE_REFLECT(UITopBotBackground)

 public:
  void LoadComponents() override;
  void OnFirstUpdate() override;
  void OnFrame() override;

  engine::Vec2 CurrentAnchor() const { return currentAnchor; }

 private:
  void Fit();

  engine::Ref<engine::RectTransform> rectTransform;
  engine::Ref<engine::RectTransform> safeAreaRectTransform;
  BackgroundEnum backgroundEnum = BackgroundEnum::TOP;
  engine::Vec2 currentAnchor;
};
