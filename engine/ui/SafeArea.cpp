/*
 * Turns the edges of the safe area into anchors within the parent, so the rectangle covers that
 * area. OnFrame compares the screen's values with those stored by the last Apply and refits only
 * when one differs.
 */
#include "engine/ui/SafeArea.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_COMPONENT(engine::SafeArea, void) {}

namespace engine {

void SafeArea::OnActivated() { Apply(); }

void SafeArea::OnFrame() {
  if (Screen::Width() != appliedWidth_ || Screen::Height() != appliedHeight_ || Screen::SafeArea() != appliedArea_)
    Apply();
}

void SafeArea::Apply() {
  appliedWidth_ = Screen::Width();
  appliedHeight_ = Screen::Height();
  appliedArea_ = Screen::SafeArea();
  RectTransform* rt = RectTransform::Of(Object());
  if (!rt) return;
  // The parent's rectangle on screen; the full screen when there is none.
  Rect parent{0.0f, 0.0f, static_cast<float>(appliedWidth_), static_cast<float>(appliedHeight_)};
  if (const RectTransform* p = rt->ParentRect()) parent = p->ScreenRect();
  // An empty parent would make the divisions below fail.
  if (parent.width <= 0.0f || parent.height <= 0.0f) return;
  const Rect& a = appliedArea_;
  // A safe area from y = 100 to 1900 in a parent 2000 pixels high gives anchors 0.05 and 0.95.
  rt->SetAnchors({(a.x - parent.x) / parent.width, (a.y - parent.y) / parent.height},
                 {(a.x + a.width - parent.x) / parent.width, (a.y + a.height - parent.y) / parent.height});
  rt->SetSizeDelta({});
  rt->SetAnchoredPosition({});
}

}  // namespace engine
