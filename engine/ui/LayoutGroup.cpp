/*
 * Supplies the steps the concrete groups share: choosing which children to place, measuring them,
 * pinning them to the upper-left corner and turning the alignment into fractions.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_COMPONENT(engine::LayoutGroup, void) {
  t.Field("padding", &engine::LayoutGroup::padding).Field("childAlignment", &engine::LayoutGroup::childAlignment);
}

namespace engine {

RectTransform* LayoutGroup::PlacedChild(const SceneObject& self, size_t index) {
  const SceneObject* child = self.Child(index);
  if (!child || !child->ActiveSelf()) return nullptr;
  RectTransform* rt = RectTransform::Of(child);
  if (!rt) return nullptr;
  if (const LayoutElement* le = rt->Parts().layoutElement; le && le->IgnoreLayout()) return nullptr;
  return rt;
}

float LayoutGroup::ChildSize(const RectTransform& child, Vec2 selfSize, int axis) {
  const UiParts& parts = child.Parts();
  if (const LayoutElement* le = parts.layoutElement) {
    const float preferred = axis == 0 ? le->PreferredWidth() : le->PreferredHeight();
    if (preferred >= 0.0f) return preferred;
  }
  // The rectangle's own size is the anchor span's share of the group plus the size delta. A fitted
  // child group is measured with this size, which may recurse through nested groups.
  const Vec2 span = child.AnchorMax() - child.AnchorMin();
  const Vec2 own{selfSize.x * span.x + child.SizeDelta().x, selfSize.y * span.y + child.SizeDelta().y};
  if (parts.fitter && parts.layoutGroup) {
    const FitMode fit = axis == 0 ? parts.fitter->HorizontalFit() : parts.fitter->VerticalFit();
    if (fit == FitMode::PreferredSize) return parts.layoutGroup->PreferredSize(*child.Object(), own, axis);
  }
  return axis == 0 ? own.x : own.y;
}

void LayoutGroup::Place(RectTransform& child, Vec2 offset, Vec2 size) {
  // With both anchors on one point the span is zero, so the size delta is the full size.
  const Vec2 corner{0.0f, 1.0f};
  if (child.AnchorMin() != corner || child.AnchorMax() != corner) child.SetAnchors(corner, corner);
  child.SetSizeDelta(size);
  const Vec2 p = child.Pivot();
  // Offsets run downwards but anchored y runs upwards, hence the minus sign. Offset (10, 20), size
  // (100, 50) and a centred pivot give (60, -45).
  child.SetAnchoredPosition({offset.x + size.x * p.x, -(offset.y + size.y * (1.0f - p.y))});
}

Vec2 LayoutGroup::AlignmentFraction() const {
  const int i = static_cast<int>(childAlignment);
  // Relies on the enum's row-by-row order: MiddleRight is 5, giving x = 2 * 0.5 = 1 and y = 1 *
  // 0.5 = 0.5.
  return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

}  // namespace engine
