// Lists, grids and content that grows with its rows; scroll views: normalised position ↔ offset,
// dragging with elastic edges and inertia.
#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestScene.h"

using engine::Rect;
using engine::RectTransform;
using engine::Vec2;

namespace {

void ExpectRect(const Rect& got, const Rect& want) {
  EXPECT_NEAR(got.x, want.x, 1e-2f);
  EXPECT_NEAR(got.y, want.y, 1e-2f);
  EXPECT_NEAR(got.width, want.width, 1e-2f);
  EXPECT_NEAR(got.height, want.height, 1e-2f);
}

class LayoutTest : public uitest::UiTestScene {
 protected:
  // A 600 × 1000 panel whose lower-left corner is at (100, 200) of the canvas.
  RectTransform* Panel() {
    MakeCanvas();
    return MakeRect(canvasObject, "Panel", {0, 0}, {0, 0}, {0, 0}, {100, 200}, {600, 1000});
  }
};

TEST_F(LayoutTest, VerticalListStacksRowsFromTheTopWithPaddingAndSpacing) {
  RectTransform* panel = Panel();
  auto* list = panel->Object()->AddComponent<engine::VerticalLayoutGroup>();
  list->SetPadding({10, 20, 30, 40});
  list->SetSpacing(5);
  list->SetChildAlignment(engine::LayoutAlignment::UpperCenter);
  RectTransform* a = MakeBox(panel->Object(), "A", {0, 0}, {200, 100});
  RectTransform* hidden = MakeBox(panel->Object(), "Hidden", {0, 0}, {200, 999});
  hidden->Object()->SetActive(false);
  RectTransform* b = MakeBox(panel->Object(), "B", {0, 0}, {400, 50});
  RectTransform* ignored = MakeBox(panel->Object(), "Ignored", {7, 8}, {10, 10});
  ignored->Object()->AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
  RectTransform* c = MakeBox(panel->Object(), "C", {0, 0}, {100, 100});
  c->Object()->AddComponent<engine::LayoutElement>()->SetPreferredHeight(70);
  canvasObject->GetComponent<engine::Canvas>()->UpdateLayout();

  // Inner width 600 − 30 = 570 starting at x = 110; rows from y = 1200 − 30 downwards.
  ExpectRect(a->CanvasRect(), {110 + (570 - 200) / 2.0f, 1170 - 100, 200, 100});
  ExpectRect(b->CanvasRect(), {110 + (570 - 400) / 2.0f, 1170 - 100 - 5 - 50, 400, 50});
  ExpectRect(c->CanvasRect(), {110 + (570 - 100) / 2.0f, 1170 - 155 - 5 - 70, 100, 70});
  EXPECT_EQ(ignored->AnchoredPosition(), Vec2(7, 8));  // left alone
  EXPECT_NEAR(list->PreferredSize(*panel->Object(), panel->Size(), 1), 30 + 100 + 5 + 50 + 5 + 70 + 40, 1e-3f);
}

TEST_F(LayoutTest, ContentGrowsWithItsRowsAndStretchesThemAcross) {
  RectTransform* panel = Panel();
  // List content as a scroll view has it: stretched across the top of its parent.
  RectTransform* content = MakeRect(panel->Object(), "Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
  auto* list = content->Object()->AddComponent<engine::VerticalLayoutGroup>();
  list->SetSpacing(10);
  list->SetChildForceExpandWidth(true);
  content->Object()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::FitMode::PreferredSize);
  engine::Canvas* canvas = canvasObject->GetComponent<engine::Canvas>();
  for (int i = 0; i < 3; ++i) MakeBox(content->Object(), "Row", {0, 0}, {50, 200});
  canvas->UpdateLayout();
  EXPECT_NEAR(content->Size().y, 3 * 200 + 2 * 10, 1e-3f);
  ExpectRect(content->CanvasRect(), {100, 1200 - 620, 600, 620});
  ExpectRect(RectTransform::Of(content->Object()->Child(2))->CanvasRect(), {100, 1200 - 620, 600, 200});
  MakeBox(content->Object(), "Row", {0, 0}, {50, 200});
  canvas->UpdateLayout();
  EXPECT_NEAR(content->Size().y, 4 * 200 + 3 * 10, 1e-3f);
}

struct GridCase {
  const char* name;
  engine::GridConstraint constraint;
  int count;
  int children;
  engine::LayoutAlignment alignment;
  Vec2 secondCell;  // lower-left of the second child's rectangle
  Vec2 lastCell;    // lower-left of the last child's
  float preferredHeight;
};

TEST_F(LayoutTest, GridFillsRowsByItsConstraint) {
  // Panel 600 wide, padding 10 all round, cells 150 × 100, spacing 20 × 30.
  const GridCase cases[] = {
      {"three fixed columns",
       engine::GridConstraint::FixedColumnCount,
       3,
       7,
       engine::LayoutAlignment::UpperLeft,
       {110 + 170, 1190 - 100},
       {110, 1190 - 3 * 100 - 2 * 30},
       10 + 3 * 100 + 2 * 30 + 10},
      {"flexible: three columns fit",
       engine::GridConstraint::Flexible,
       0,
       4,
       engine::LayoutAlignment::UpperLeft,
       {110 + 170, 1190 - 100},
       {110, 1190 - 200 - 30},
       10 + 2 * 100 + 30 + 10},
      {"two rows fixed",
       engine::GridConstraint::FixedRowCount,
       2,
       5,
       engine::LayoutAlignment::UpperLeft,
       {110 + 170, 1190 - 100},
       {110 + 170, 1190 - 200 - 30},
       10 + 2 * 100 + 30 + 10},
      {"centred block of two columns",
       engine::GridConstraint::FixedColumnCount,
       2,
       3,
       engine::LayoutAlignment::UpperCenter,
       {110 + (580 - 320) / 2.0f + 170, 1190 - 100},
       {110 + (580 - 320) / 2.0f, 1190 - 230},
       10 + 2 * 100 + 30 + 10},
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* panel = Panel();
    auto* grid = panel->Object()->AddComponent<engine::GridLayoutGroup>();
    grid->SetPadding({10, 10, 10, 10});
    grid->SetCellSize({150, 100});
    grid->SetSpacing({20, 30});
    grid->SetConstraint(c.constraint);
    grid->SetConstraintCount(c.count);
    grid->SetChildAlignment(c.alignment);
    for (int i = 0; i < c.children; ++i) MakeBox(panel->Object(), "Cell", {0, 0}, {1, 1});
    canvasObject->GetComponent<engine::Canvas>()->UpdateLayout();
    const Rect second = RectTransform::Of(panel->Object()->Child(1))->CanvasRect();
    const Rect last = RectTransform::Of(panel->Object()->Child(c.children - 1))->CanvasRect();
    EXPECT_NEAR(second.x, c.secondCell.x, 1e-2f);
    EXPECT_NEAR(second.y, c.secondCell.y, 1e-2f);
    EXPECT_NEAR(second.width, 150, 1e-3f);
    EXPECT_NEAR(last.x, c.lastCell.x, 1e-2f);
    EXPECT_NEAR(last.y, c.lastCell.y, 1e-2f);
    EXPECT_NEAR(grid->PreferredSize(*panel->Object(), panel->Size(), 1), c.preferredHeight, 1e-3f);
    scene.Destroy(canvasObject);
  }
}

// --- scroll views ------------------------------------------------------------------------------------

class ScrollTest : public uitest::UiTestScene {
 protected:
  // A 500 × 400 viewport at (100, 100)..(600, 500), content `contentHeight` tall and (horizontally)
  // 1500 wide, anchored at the viewport's top-left, starting at the top.
  void Build(float contentHeight) {
    MakeCanvas();
    view = MakeRect(canvasObject, "Scroll View", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {500, 400});
    view->Object()->AddComponent<engine::Image>();
    view->Object()->AddComponent<engine::RectMask2D>();
    content = MakeRect(view->Object(), "Content", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {1500, contentHeight});
    scroll = view->Object()->AddComponent<engine::ScrollRect>();
    scroll->SetContent(content);
    canvasObject->GetComponent<engine::Canvas>()->UpdateLayout();
  }
  RectTransform* view = nullptr;
  RectTransform* content = nullptr;
  engine::ScrollRect* scroll = nullptr;
};

TEST_F(ScrollTest, NormalisedPositionMapsToTheContentOffset) {
  Build(1200);
  // Top of the content at the top of the viewport: vertical 1; left edges together: horizontal 0.
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-5f);
  EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.0f, 1e-5f);
  struct Case {
    Vec2 normalised;
    Vec2 anchored;  // hidden: 1000 across, 800 down
  } cases[] = {{{0, 0}, {0, 800}}, {{0, 1}, {0, 0}}, {{1, 0.5f}, {-1000, 400}}, {{0.25f, 0.75f}, {-250, 200}}};
  for (const Case& c : cases) {
    scroll->SetNormalizedPosition(c.normalised);
    EXPECT_NEAR(content->AnchoredPosition().x, c.anchored.x, 1e-2f);
    EXPECT_NEAR(content->AnchoredPosition().y, c.anchored.y, 1e-2f);
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), c.normalised.x, 1e-5f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), c.normalised.y, 1e-5f);
  }
}

TEST_F(ScrollTest, ShortContentHasNothingToScroll) {
  Build(300);
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-3f);  // stays at the top, by its pivot
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-5f);
}

TEST_F(ScrollTest, SettingThePositionCountsRowsAddedThisFrame) {
  MakeCanvas();
  view = MakeRect(canvasObject, "Scroll View", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {500, 400});
  content = MakeRect(view->Object(), "Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
  content->Object()->AddComponent<engine::VerticalLayoutGroup>();
  content->Object()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::FitMode::PreferredSize);
  scroll = view->Object()->AddComponent<engine::ScrollRect>();
  scroll->SetContent(content);
  for (int i = 0; i < 5; ++i) MakeBox(content->Object(), "Row", {0, 0}, {100, 200});
  scroll->SetVerticalNormalizedPosition(0);  // no layout pass has run since the rows were added
  EXPECT_NEAR(content->AnchoredPosition().y, 1000 - 400, 1e-2f);
}

TEST_F(ScrollTest, DragScrollsPullsBackFromTheEdgeAndCoastsAfterRelease) {
  Build(1200);
  // Dragging down at the top pulls the content past its edge, less than the finger moved.
  Drag({300, 450}, {300, 300});
  const float over = content->AnchoredPosition().y;
  EXPECT_LT(over, 0.0f);
  EXPECT_GT(over, -150.0f);
  Idle(60);
  EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 0.5f);  // back at the edge
  // A fling upwards keeps moving after the release, then stops inside the bounds. The drag starts
  // where the pointer crossed the threshold (250), so the finger took the content 200 of the 300,
  // and the release frame already coasts a little further.
  Drag({300, 150}, {300, 450}, 3);
  const float atRelease = content->AnchoredPosition().y;
  EXPECT_GT(atRelease, 200.0f);
  Idle(3);
  EXPECT_GT(content->AnchoredPosition().y, atRelease);
  Idle(300);
  EXPECT_LE(content->AnchoredPosition().y, 800.5f);
  EXPECT_FLOAT_EQ(scroll->Velocity().y, 0.0f);
}

TEST_F(ScrollTest, ClampedContentNeverLeavesItsBounds) {
  Build(1200);
  scroll->SetMovement(engine::MovementType::Clamped);
  scroll->SetInertia(false);
  Drag({300, 450}, {300, 300});
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0.0f);
  Drag({300, 120}, {300, 480});  // followed from 180, where the drag began
  EXPECT_NEAR(content->AnchoredPosition().y, 300.0f, 1e-2f);
  EXPECT_FLOAT_EQ(content->AnchoredPosition().x, 0.0f);  // the horizontal drag component was zero
}

}  // namespace
