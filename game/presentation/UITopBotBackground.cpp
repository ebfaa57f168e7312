/*
 * Keeps a background strip's free anchor on the edge of the safe area. LoadComponents finds both
 * rectangles, and Fit, run at start and every frame, writes the anchor only when the target has
 * moved.
 */
#include "game/presentation/UITopBotBackground.h"

#include "engine/core/Fields.h"

ENGINE_REGISTER_COMPONENT(UITopBotBackground, BaseBehaviour) {
  t.Field("rectTransform", &UITopBotBackground::rectTransform)
      .Field("safeAreaRectTransform", &UITopBotBackground::safeAreaRectTransform)
      .Field("backgroundEnum", &UITopBotBackground::backgroundEnum);
}

namespace {
// The engine's approximate vector comparison.
bool Approximately(engine::Vec2 a, engine::Vec2 b) {
  const float dx = a.x - b.x, dy = a.y - b.y;
  // Compares squared distance, so anchors closer than 0.00001 count as equal.
  return dx * dx + dy * dy < 1e-10f;
}
}  // namespace

void UITopBotBackground::LoadComponents() {
  BaseBehaviour::LoadComponents();
  if (!rectTransform) rectTransform = engine::RectTransform::Of(Object());
  if (!safeAreaRectTransform)
    if (engine::SceneObject* parent = Object()->Parent())
      if (engine::SceneObject* safe = FindChildByName(parent, "SafeArea"))
        safeAreaRectTransform = engine::RectTransform::Of(safe);
}

void UITopBotBackground::OnFirstUpdate() {
  BaseBehaviour::OnFirstUpdate();
  Fit();
}

void UITopBotBackground::OnFrame() { Fit(); }

void UITopBotBackground::Fit() {
  engine::RectTransform* strip = rectTransform.Get();
  const engine::RectTransform* safe = safeAreaRectTransform.Get();
  if (!strip || !safe) return;
  const bool bottom = backgroundEnum == BackgroundEnum::BOT;
  // For a safe area from 0.05 to 0.95 in height, BOT gets (1, 0.05) and TOP gets (0, 0.95).
  const engine::Vec2 target =
      bottom ? engine::Vec2{1.0f, safe->AnchorMin().y} : engine::Vec2{0.0f, safe->AnchorMax().y};
  if (Approximately(target, currentAnchor)) return;
  // Remembers the last target, not the strip's real anchor, so a change made elsewhere stays until
  // the target moves.
  currentAnchor = target;
  if (bottom)
    strip->SetAnchorMax(target);
  else
    strip->SetAnchorMin(target);
}
