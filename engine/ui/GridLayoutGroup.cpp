/*
 * Sizes and places equal cells in a grid. PreferredSize and Arrange both count the placed
 * children, then ask GridShape for columns and rows. Arrange narrows that shape to the columns in
 * use, aligns the block as a whole and fills it row by row.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_COMPONENT(engine::GridLayoutGroup, engine::LayoutGroup) {
  using engine::GridLayoutGroup;
  t.Field("cellSize", &GridLayoutGroup::cellSize)
      .Field("spacing", &GridLayoutGroup::spacing)
      .Field("constraint", &GridLayoutGroup::constraint)
      .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

namespace engine {

int GridLayoutGroup::CountPlaced(const SceneObject& self) {
  int n = 0;
  for (size_t i = 0; i < self.ChildCount(); ++i) n += PlacedChild(self, i) ? 1 : 0;
  return n;
}

void GridLayoutGroup::GridShape(int childCount, Vec2 selfSize, int& columns, int& rows) const {
  const int fixed = std::max(1, constraintCount);
  const int n = std::max(0, childCount);
  switch (constraint) {
    case GridConstraint::FixedColumnCount:
      // Rounds up, so a part-filled last row counts: 7 children in 3 columns need (7 + 2) / 3 = 3
      // rows.
      columns = fixed;
      rows = (n + columns - 1) / columns;
      break;
    case GridConstraint::FixedRowCount:
      rows = fixed;
      columns = n > 0 ? (n + rows - 1) / rows : 0;
      if (n == 0) rows = 0;
      break;
    case GridConstraint::Flexible:
    default: {
      // N columns need N cells but N - 1 gaps, so one spacing is added to the inner width before
      // dividing. Inner width 320, cells of 100 and spacing 10 give 330 / 110 = 3 columns.
      const float inner = selfSize.x - padding.Horizontal();
      const float step = cellSize.x + spacing.x;
      // A small tolerance so that an exact fit is not lost to rounding.
      columns = step > 0.0f ? static_cast<int>(std::floor((inner + spacing.x + 0.001f) / step)) : 1;
      columns = std::max(1, columns);
      rows = (n + columns - 1) / columns;
      break;
    }
  }
}

float GridLayoutGroup::PreferredSize(const SceneObject& self, Vec2 selfSize, int axis) const {
  const int n = CountPlaced(self);
  int columns = 0, rows = 0;
  GridShape(n, selfSize, columns, rows);
  // A flexible grid asks for the width of all its children in one row, whatever its present width;
  // its height still follows the columns that fit.
  if (constraint == GridConstraint::Flexible && axis == 0) columns = std::max(1, n);
  const int count = axis == 0 ? columns : rows;
  const float cell = axis == 0 ? cellSize.x : cellSize.y;
  const float gap = axis == 0 ? spacing.x : spacing.y;
  const float cells = count > 0 ? cell * static_cast<float>(count) + gap * static_cast<float>(count - 1) : 0.0f;
  return cells + (axis == 0 ? padding.Horizontal() : padding.Vertical());
}

void GridLayoutGroup::Arrange(SceneObject& self, Vec2 selfSize) const {
  const int n = CountPlaced(self);
  // The clamp below needs an upper bound of at least 1.
  if (n == 0) return;
  int columns = 0, rows = 0;
  GridShape(n, selfSize, columns, rows);
  // With room for 6 columns but 4 children, the block is 4 cells wide, so alignment works on the
  // cells in use.
  const int usedColumns = std::clamp(columns, 1, n);
  rows = (n + usedColumns - 1) / usedColumns;
  const float blockW = cellSize.x * static_cast<float>(usedColumns) + spacing.x * static_cast<float>(usedColumns - 1);
  const float blockH = cellSize.y * static_cast<float>(rows) + spacing.y * static_cast<float>(std::max(0, rows - 1));
  const Vec2 align = AlignmentFraction();
  // The leftover space is split by the alignment fraction. It turns negative when the block is
  // larger than the group, and a centred block then overhangs both sides.
  const float startX = padding.left + (selfSize.x - padding.Horizontal() - blockW) * align.x;
  const float startY = padding.top + (selfSize.y - padding.Vertical() - blockH) * align.y;
  int index = 0;
  for (size_t i = 0; i < self.ChildCount(); ++i) {
    RectTransform* child = PlacedChild(self, i);
    if (!child) continue;
    const int col = index % usedColumns, row = index / usedColumns;
    Place(*child,
          {startX + static_cast<float>(col) * (cellSize.x + spacing.x),
           startY + static_cast<float>(row) * (cellSize.y + spacing.y)},
          cellSize);
    // Counts placed children, so a skipped child leaves no empty cell.
    ++index;
  }
}

}  // namespace engine
