/*
 * Measures and places children in a line for either axis, with mainAxis choosing the direction.
 * LinearArrange takes the block's length from LinearPreferredSize, so both must measure children
 * through ChildSize for the alignment to hold.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_COMPONENT(engine::LinearLayoutGroup, engine::LayoutGroup) {
  t.Field("spacing", &engine::LinearLayoutGroup::spacing);
}

namespace engine {

float LinearLayoutGroup::LinearPreferredSize(const SceneObject& self, Vec2 selfSize, int axis, int mainAxis) const {
  float total = 0.0f;
  int count = 0;
  for (size_t i = 0; i < self.ChildCount(); ++i) {
    const RectTransform* child = PlacedChild(self, i);
    if (!child) continue;
    const float s = ChildSize(*child, selfSize, axis);
    // Lengths add up along the main axis; across it the largest child decides.
    total = axis == mainAxis ? total + s : std::max(total, s);
    ++count;
  }
  // Gaps lie between children: sizes 50, 60 and 70 with spacing 10 total 180 + 20 = 200.
  if (axis == mainAxis && count > 1) total += spacing * static_cast<float>(count - 1);
  return total + (axis == 0 ? padding.Horizontal() : padding.Vertical());
}

void LinearLayoutGroup::LinearArrange(SceneObject& self, Vec2 selfSize, int mainAxis, bool stretchAcross) const {
  const Vec2 inner{selfSize.x - padding.Horizontal(), selfSize.y - padding.Vertical()};
  const Vec2 align = AlignmentFraction();
  const float innerMain = mainAxis == 0 ? inner.x : inner.y;
  const float innerCross = mainAxis == 0 ? inner.y : inner.x;
  const float alignMain = mainAxis == 0 ? align.x : align.y;
  const float alignCross = mainAxis == 0 ? align.y : align.x;
  const float startMain = mainAxis == 0 ? padding.left : padding.top;
  const float startCross = mainAxis == 0 ? padding.top : padding.left;

  // The block of children is aligned as a whole along the main axis.
  const float used = LinearPreferredSize(self, selfSize, mainAxis, mainAxis) -
                     (mainAxis == 0 ? padding.Horizontal() : padding.Vertical());
  // With 300 units inside, 200 used and centre alignment, the first child starts 50 past the
  // padding. If the children need more than the inner length, the difference is negative and a
  // centred block overflows at both ends.
  float pos = startMain + (innerMain - used) * alignMain;
  const int crossAxis = 1 - mainAxis;
  for (size_t i = 0; i < self.ChildCount(); ++i) {
    RectTransform* child = PlacedChild(self, i);
    if (!child) continue;
    const float main = ChildSize(*child, selfSize, mainAxis);
    const float cross = stretchAcross ? innerCross : ChildSize(*child, selfSize, crossAxis);
    // Each child is aligned across the list by itself; a stretched child leaves no difference, so
    // it starts at the padding.
    const float crossPos = startCross + (innerCross - cross) * alignCross;
    if (mainAxis == 1)
      Place(*child, {crossPos, pos}, {cross, main});
    else
      Place(*child, {pos, crossPos}, {main, cross});
    // Advances by the same size the block length was summed from; the spacing after the last child
    // goes unused.
    pos += main + spacing;
  }
}

}  // namespace engine
