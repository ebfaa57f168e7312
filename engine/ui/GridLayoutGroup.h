#pragma once
// A grid of equal cells, filled row by row from the upper-left; every placed child gets the cell size.
//
// Content fields (JSON):
//   "cellSize"         [w, h]  default [100, 100]
//   "spacing"          [x, y]  between cells, default [0, 0]
//   "constraint"       "Flexible" (as many columns as fit the width; default), "FixedColumnCount"
//                      or "FixedRowCount"
//   "constraintCount"  the column or row count of the fixed constraints (at least 1; default 2)
//   plus "padding" and "childAlignment" (where the block of used cells sits).
// Preferred size: padding plus the cells of the constrained (or, flexible, the fitting) column count
// across, and of the rows the children need down.
#include "engine/core/Enum.h"
#include "engine/core/Reflection.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

ENGINE_ENUM(GridConstraint, Flexible, FixedColumnCount, FixedRowCount)

class GridLayoutGroup : public LayoutGroup {
  ENGINE_REFLECT(GridLayoutGroup)

 public:
  float PreferredSize(const SceneObject& self, Vec2 selfSize, int axis) const override;
  void Arrange(SceneObject& self, Vec2 selfSize) const override;

  Vec2 CellSize() const { return cellSize; }
  void SetCellSize(Vec2 s) {
    if (s != cellSize) SceneObject::LayoutChanged();
    cellSize = s;
  }
  Vec2 Spacing() const { return spacing; }
  void SetSpacing(Vec2 s) {
    if (s != spacing) SceneObject::LayoutChanged();
    spacing = s;
  }
  GridConstraint Constraint() const { return constraint; }
  void SetConstraint(GridConstraint c) {
    if (c != constraint) SceneObject::LayoutChanged();
    constraint = c;
  }
  int ConstraintCount() const { return constraintCount; }
  void SetConstraintCount(int n) {
    if (n != constraintCount) SceneObject::LayoutChanged();
    constraintCount = n;
  }

  // Columns and rows for `childCount` children in a group of `selfSize` (before clamping the
  // columns to the child count).
  void GridShape(int childCount, Vec2 selfSize, int& columns, int& rows) const;

 private:
  static int CountPlaced(const SceneObject& self);

  Vec2 cellSize{100.0f, 100.0f};
  Vec2 spacing;
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;
};

}  // namespace engine
