// Rectangles from anchors and pivots at two screen sizes, the canvas scale, and the bridge between a
// UI object's rectangle and its scene-object (world) position.
#include <gtest/gtest.h>

#include "engine/ui/SafeArea.h"
#include "tests/engine/ui/UiTestScene.h"

using engine::Rect;
using engine::RectTransform;
using engine::Vec2;
using engine::Vec3;

namespace {

// Checks where UI rectangles end up in three spaces: canvas units, screen pixels and world units
// seen through the camera. The first tests read rectangles straight after changing the screen or
// the transform, with no layout pass. The later ones run UpdateLayout, which carries positions
// both ways between a RectTransform and its scene object, so there the order of moves and passes
// matters. Unless a test sets another screen, the numbers assume 1080 × 1920, where one canvas
// unit is one pixel.
class RectTransformTest : public uitest::UiTestScene {};

void ExpectRect(const Rect& got, const Rect& want) {
  EXPECT_NEAR(got.x, want.x, 1e-3f);
  EXPECT_NEAR(got.y, want.y, 1e-3f);
  EXPECT_NEAR(got.width, want.width, 1e-3f);
  EXPECT_NEAR(got.height, want.height, 1e-3f);
}

// The size is the span between the anchors plus sizeDelta, and anchored is the pivot's offset from
// the matching point of that span. With full stretch and (-40, -60), 1080 × 1920 becomes 1040 ×
// 1860, and the centred pivot splits the margins into 20 and 30.
struct RectCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
  // Expected canvas rectangle on a 1080 × 1920 screen (canvas 1080 × 1920) and on a 720 × 1560
  // screen (scale 2/3: canvas 1080 × 2340).
  Rect tall, phone;
};

// In the off-centre case the anchors span 1080 × 960. The pivot goes to x = 0.25 × 1080 + 10 =
// 280, and the left edge lies 270 before it, at 10.
TEST_F(RectTransformTest, AnchorsAndPivotPlaceTheRectangleOnTwoScreens) {
  const RectCase cases[] = {
      {"centred point",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {200, 100},
       {440, 910, 200, 100},
       {440, 1120, 200, 100}},
      {"top-left corner, pivot top-left",
       {0, 1},
       {0, 1},
       {0, 1},
       {20, -30},
       {300, 120},
       {20, 1770, 300, 120},
       {20, 2190, 300, 120}},
      {"bottom-right, pivot bottom-right",
       {1, 0},
       {1, 0},
       {1, 0},
       {-10, 10},
       {100, 100},
       {970, 10, 100, 100},
       {970, 10, 100, 100}},
      {"stretch full with margins",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-40, -60},
       {20, 30, 1040, 1860},
       {20, 30, 1040, 2280}},
      {"top strip, stretched across",
       {0, 1},
       {1, 1},
       {0.5f, 1},
       {0, 0},
       {0, 200},
       {0, 1720, 1080, 200},
       {0, 2140, 1080, 200}},
      {"bottom half, pivot off-centre",
       {0, 0},
       {1, 0.5f},
       {0.25f, 0.75f},
       {10, 0},
       {0, 0},
       {10, 0, 1080, 960},
       {10, 0, 1080, 1170}},
  };
  MakeCanvas();
  for (const RectCase& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* rt = MakeRect(canvasObject, c.name, c.anchorMin, c.anchorMax, c.pivot, c.anchored, c.sizeDelta);
    // The screen changes after the rectangle was made and no frame follows, so the rectangle must
    // be worked out from the current screen when it is asked for.
    SetScreen(1080, 1920);
    ExpectRect(rt->CanvasRect(), c.tall);
    ExpectRect(rt->ScreenRect(), c.tall);
    SetScreen(720, 1560);
    ExpectRect(rt->CanvasRect(), c.phone);
    const float k = 720.0f / 1080.0f;
    // Canvas units times the scale give pixels: the centred box at (440, 1120) with size 200 × 100
    // is about 133 × 67 pixels at (293, 747).
    ExpectRect(rt->ScreenRect(), {c.phone.x * k, c.phone.y * k, c.phone.width * k, c.phone.height * k});
  }
}

// The canvas stays 1080 wide and its height follows the screen's shape: 1560 / (2/3) = 2340 on the
// phone, and 2048 / (1536/1080) = 1440 on the tablet.
TEST_F(RectTransformTest, CanvasMatchesTheReferenceWidth) {
  engine::Canvas* canvas = MakeCanvas();
  SetScreen(720, 1560);
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 720.0f / 1080.0f);
  EXPECT_NEAR(canvas->CanvasSize().x, 1080.0f, 1e-3f);
  EXPECT_NEAR(canvas->CanvasSize().y, 2340.0f, 1e-3f);
  SetScreen(1536, 2048);  // a tablet: wider, the canvas is shorter
  EXPECT_NEAR(canvas->CanvasSize().x, 1080.0f, 1e-3f);
  EXPECT_NEAR(canvas->CanvasSize().y, 1440.0f, 1e-3f);
}

TEST_F(RectTransformTest, ChildRectFollowsParentAndOffsetsEditTheEdges) {
  MakeCanvas();
  RectTransform* panel = MakeRect(canvasObject, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 400});
  RectTransform* inner = MakeRect(panel->Object(), "Inner", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  inner->SetOffsetMin({10, 20});
  inner->SetOffsetMax({-30, -40});
  // The centred panel's corner is at (240, 760). The minimum offset moves the lower-left edges in
  // by 10 and 20, the maximum offset the upper-right ones by 30 and 40, which leaves 560 × 340.
  ExpectRect(inner->CanvasRect(), {240 + 10, 760 + 20, 600 - 40, 400 - 60});
  EXPECT_EQ(inner->OffsetMin(), Vec2(10, 20));
  EXPECT_EQ(inner->OffsetMax(), Vec2(-30, -40));
  // Between stretch anchors a fixed size has to be held as a difference from the parent: 100 - 600
  // = -500 across and 50 - 400 = -350 down.
  inner->SetSize({100, 50});  // keeps the stretch anchors
  EXPECT_EQ(inner->Size(), Vec2(100, 50));
  EXPECT_EQ(inner->AnchorMax(), Vec2(1, 1));
}

TEST_F(RectTransformTest, ScaleAppliesAboutThePivot) {
  MakeCanvas();
  RectTransform* box = MakeBox(canvasObject, "Box", {540, 960}, {200, 200});
  box->Object()->SetLocalScale({0.5f, 0.5f, 1});
  // Half of 200 is 100, laid around the pivot at (540, 960), so the corner moves in from (440,
  // 860) to (490, 910).
  ExpectRect(box->CanvasRect(), {490, 910, 100, 100});
  EXPECT_TRUE(box->ContainsScreenPoint({500, 920}));
  // This point lies inside the unscaled box, which starts at x = 440, but outside the scaled one,
  // so hit tests must use the scale.
  EXPECT_FALSE(box->ContainsScreenPoint({460, 960}));
}

TEST_F(RectTransformTest, WorldPositionIsTheCameraViewOfThePivot) {
  MakeCamera({0, 3, -10});
  engine::Canvas* canvas = MakeCanvas();
  RectTransform* box = MakeBox(canvasObject, "Box", {810, 1440}, {100, 100});
  // 1080 × 1920 screen, camera size 9.6: 100 px per world unit, screen centre at (0, 3).
  const Vec3 w = box->WorldPosition();
  // The pivot is 270 pixels right of the screen centre and 480 above it, which is 2.7 and 4.8
  // world units from the camera's (0, 3).
  EXPECT_NEAR(w.x, 2.7f, 1e-4f);
  EXPECT_NEAR(w.y, 3 + 4.8f, 1e-4f);
  // After a layout pass the scene object agrees, so the world-space helpers work on UI objects.
  canvas->UpdateLayout();
  EXPECT_NEAR(box->Object()->Position().x, 2.7f, 1e-4f);
  EXPECT_NEAR(box->Object()->Position().y, 7.8f, 1e-4f);
  const Vec2 viewport = engine::Camera::Main()->WorldToViewport(box->Object()->Position());
  // The same point as a fraction of the screen: 810 / 1080 and 1440 / 1920 are both 0.75.
  EXPECT_NEAR(viewport.x, 0.75f, 1e-5f);
  EXPECT_NEAR(viewport.y, 0.75f, 1e-5f);
}

// The camera is off the origin, the canvas scale is not 1 and the parent is stretched, so a
// conversion that skips one of these steps misses the target.
TEST_F(RectTransformTest, SetWorldPositionMovesThePivotThere) {
  MakeCamera({1, -2, -10});
  SetScreen(720, 1560);
  MakeCanvas();
  RectTransform* panel = MakeRect(canvasObject, "Panel", {0, 1}, {1, 1}, {0.5f, 1}, {0, -50}, {0, 300});
  RectTransform* dish = MakeBox(panel->Object(), "Container", {100, 100}, {400, 200});
  dish->SetWorldPosition({2.5f, -1.0f, 0});
  EXPECT_NEAR(dish->WorldPosition().x, 2.5f, 1e-4f);
  EXPECT_NEAR(dish->WorldPosition().y, -1.0f, 1e-4f);
  // No layout pass runs in this test: SetWorldPosition has to bring the scene object along by
  // itself.
  EXPECT_NEAR(dish->Object()->Position().x, 2.5f, 1e-4f);
  EXPECT_NEAR(dish->Object()->Position().y, -1.0f, 1e-4f);
}

TEST_F(RectTransformTest, MovingTheSceneObjectIsTakenIntoTheAnchoredPosition) {
  MakeCamera();
  engine::Canvas* canvas = MakeCanvas();
  RectTransform* panel = MakeBox(canvasObject, "Panel", {540, 960}, {300, 300});
  // The first pass settles the scene object's position, so the SetPosition below is a real move
  // away from it.
  canvas->UpdateLayout();
  // As game code moving a panel to a dish would: through the scene object.
  panel->Object()->SetPosition({1.0f, 2.0f, 0});
  canvas->UpdateLayout();
  // At 100 units per world unit from the centre (540, 960), the world point (1, 2) becomes (640,
  // 1160).
  EXPECT_NEAR(panel->AnchoredPosition().x, 640, 1e-3f);
  EXPECT_NEAR(panel->AnchoredPosition().y, 1160, 1e-3f);
  EXPECT_NEAR(panel->Object()->Position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(panel->Object()->Position().y, 2.0f, 1e-4f);
  // An explicit anchored position afterwards wins.
  panel->SetAnchoredPosition({100, 100});
  canvas->UpdateLayout();
  EXPECT_EQ(panel->AnchoredPosition(), Vec2(100, 100));
  // The pass now writes the other way, from rectangle to scene object: (100 - 540) / 100 = -4.4.
  // The earlier world position must not be taken in again.
  EXPECT_NEAR(panel->Object()->Position().x, -4.4f, 1e-4f);
}

// A world position given before any layout pass must survive the first one, both for a copy
// spawned there and for an object moved by hand.
TEST_F(RectTransformTest, PlacementBeforeTheFirstLayoutIsHonoured) {
  MakeCamera();
  engine::Canvas* canvas = MakeCanvas();
  RectTransform* original = MakeBox(canvasObject, "Toast", {540, 960}, {300, 100});
  original->Object()->SetActive(false);
  // Spawned at a world position, as a pool hands out a copy...
  engine::SceneObject* copy = scene.Instantiate(*original->Object(), canvasObject, {2.0f, 3.0f, 0});
  copy->SetActive(true);
  // ...and a fresh object moved through its scene object before any layout pass.
  RectTransform* moved = MakeBox(canvasObject, "Moved", {540, 960}, {100, 100});
  moved->Object()->SetPosition({-1.0f, 0.5f, 0});
  canvas->UpdateLayout();
  EXPECT_NEAR(copy->Position().x, 2.0f, 1e-4f);
  EXPECT_NEAR(copy->Position().y, 3.0f, 1e-4f);
  // Two world units right of the centre: 540 + 2 × 100 = 740, no longer the original's 540.
  EXPECT_NEAR(RectTransform::Of(copy)->AnchoredPosition().x, 740, 1e-3f);
  EXPECT_NEAR(moved->WorldPosition().x, -1.0f, 1e-4f);
  EXPECT_NEAR(moved->WorldPosition().y, 0.5f, 1e-4f);
  // A plain copy keeps the original's rectangle.
  engine::SceneObject* plain = scene.Instantiate(*original->Object(), canvasObject);
  canvas->UpdateLayout();
  EXPECT_EQ(RectTransform::Of(plain)->AnchoredPosition(), Vec2(540, 960));
}

TEST_F(RectTransformTest, CanvasFollowsTheCameraSoUiStaysOnScreen) {
  engine::Camera* cam = MakeCamera();
  engine::Canvas* canvas = MakeCanvas();
  RectTransform* box = MakeBox(canvasObject, "Box", {540, 960}, {100, 100});
  canvas->UpdateLayout();
  // After this the box's stored world position no longer matches its rectangle, just as if the box
  // had been moved. The pass has to tell the two apart and move the scene object, not the anchored
  // position.
  cam->Object()->SetPosition({0, 5, -10});
  canvas->UpdateLayout();
  // The box sits at the screen centre, so its world height equals the camera's.
  EXPECT_NEAR(box->Object()->Position().y, 5.0f, 1e-4f);
  EXPECT_EQ(box->AnchoredPosition(), Vec2(540, 960));  // the camera move is not a move of the UI
}

TEST_F(RectTransformTest, SafeAreaFitsOnActivationAndTheFrameAfterAChange) {
  SetScreen(1080, 2340);
  engine::Screen::SetSafeArea({0, 100, 1080, 2140});  // a notch at the top, a bar at the bottom
  MakeCanvas();
  // The stray offsets and size are there to be cleared: left in place, they would keep the
  // rectangle from matching the safe area.
  RectTransform* safe = MakeRect(canvasObject, "SafeArea", {0, 0}, {1, 1}, {0.5f, 0.5f}, {5, 5}, {10, 10});
  safe->Object()->AddComponent<engine::SafeArea>();
  // Read right after the component is added, before any frame has run, so the fit must happen on
  // activation.
  ExpectRect(safe->ScreenRect(), {0, 100, 1080, 2140});
  // The fit is held in the anchors as fractions of the screen: the safe area runs from 100 to 100
  // + 2140 = 2240 of 2340 pixels.
  EXPECT_NEAR(safe->AnchorMin().y, 100.0f / 2340.0f, 1e-6f);
  EXPECT_NEAR(safe->AnchorMax().y, 2240.0f / 2340.0f, 1e-6f);
  engine::Screen::SetSafeArea({50, 0, 980, 2340});  // rotated device, say
  // A later change is picked up by the frame step, so one frame has to pass before the rectangle
  // is read again.
  Idle();
  ExpectRect(safe->ScreenRect(), {50, 0, 980, 2340});
}

}  // namespace
