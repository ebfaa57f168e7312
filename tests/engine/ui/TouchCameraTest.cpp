// The touch camera: drag within the boundary, momentum, pinch within the zoom limits, tap picking,
// the game's veto, and presses that the UI took.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/render/Image.h"
#include "engine/ui/TouchCamera.h"
#include "engine/ui/TouchInputController.h"
#include "tests/engine/ui/UiTestScene.h"

using engine::Collider2D;
using engine::TouchCamera;
using engine::TouchInputController;
using engine::Vec2;
using engine::Vec3;

namespace {

class TouchCameraTest : public uitest::UiTestScene {
 protected:
  void SetUp() override {
    UiTestScene::SetUp();
    camera = MakeCamera({0, 0, -10});
    input = camera->Object()->AddComponent<TouchInputController>();
    touch = camera->Object()->AddComponent<TouchCamera>();
    touch->SetBoundaryMin({0, -5});
    touch->SetBoundaryMax({0, 5});
    touch->ResetCameraBoundaries();
    touch->onPickItem2D.AddListener([this](Collider2D* c) { picked.push_back(c); });
    input->onFingerDown.AddListener([this](Vec2) { ++fingerDowns; });
  }
  // A 1 × 1 box collider at a world position.
  Collider2D* MakeCollider(Vec2 at) {
    engine::SceneObject* o = scene.CreateObject("Item");
    o->SetPosition({at.x, at.y, 0});
    return o->AddComponent<engine::BoxCollider2D>();
  }
  Vec2 CameraXY() const { return camera->Object()->Position().XY(); }
  // Screen point of a world point (1080 × 1920, size 9.6: 100 px per unit, camera at the centre).
  Vec2 ScreenOf(Vec2 world) const { return camera->WorldToScreen({world.x, world.y, 0}); }

  engine::Camera* camera = nullptr;
  TouchInputController* input = nullptr;
  TouchCamera* touch = nullptr;
  std::vector<Collider2D*> picked;
  int fingerDowns = 0;
};

TEST_F(TouchCameraTest, DragMovesTheCameraWithTheFingerWithinTheBoundary) {
  touch->SetBoundaryMin({0, -5});
  Press({540, 1200});
  MoveTo({560, 1100});
  MoveTo({600, 900});  // 300 px down, 60 px sideways
  // The world point under the finger stays under it: the camera goes up 3 units; x is fixed at 0.
  EXPECT_NEAR(CameraXY().y, 3.0f, 1e-4f);
  EXPECT_FLOAT_EQ(CameraXY().x, 0.0f);
  MoveTo({600, 100});  // 11 units: clamped at the top of the boundary
  EXPECT_FLOAT_EQ(CameraXY().y, 5.0f);
  Idle(10);  // held still before the release: no momentum
  Release({600, 100});
  Idle(30);
  EXPECT_FLOAT_EQ(CameraXY().y, 5.0f);
  EXPECT_EQ(fingerDowns, 1);
  EXPECT_TRUE(picked.empty());
}

TEST_F(TouchCameraTest, AFlingCoastsAndStopsAtTheBoundary) {
  Press({540, 1000});
  MoveTo({540, 950});
  MoveTo({540, 850});
  MoveTo({540, 750});
  Release({540, 700});
  const float atRelease = CameraXY().y;
  Idle(5);
  EXPECT_GT(CameraXY().y, atRelease);
  Idle(600);
  EXPECT_LE(CameraXY().y, 5.0f);
  EXPECT_EQ(touch->Velocity(), Vec2());
  // A new press stops the coast at once... as does applying a new boundary.
  touch->SetBoundaryMin({0, -1});
  touch->SetBoundaryMax({0, 1});
  touch->ResetCameraBoundaries();
  EXPECT_FLOAT_EQ(CameraXY().y, 1.0f);
}

TEST_F(TouchCameraTest, ACoastingCameraStopsWhereItIsOnANewPressOrWhileTheGameBlocksInput) {
  bool blocked = false;
  input->SetInputBlocked([&] { return blocked; });
  struct Case {
    const char* name;
    bool press;  // else: the game's veto turns on (a popup opened)
  };
  for (const Case& c : {Case{"new press", true}, Case{"veto", false}}) {
    SCOPED_TRACE(c.name);
    touch->ResetCameraBoundaries();
    blocked = false;
    Press({540, 900});
    MoveTo({540, 920});
    MoveTo({540, 940});
    Release({540, 950});  // a short fling down, well inside the boundary
    Idle(2);
    ASSERT_NE(touch->Velocity(), Vec2());
    if (c.press)
      Press({540, 960});
    else
      blocked = true;
    const float stopped = CameraXY().y;
    Idle(30);
    EXPECT_FLOAT_EQ(CameraXY().y, stopped);
    EXPECT_EQ(touch->Velocity(), Vec2());
    if (c.press) Release({540, 960});
    blocked = false;
    camera->Object()->SetPosition({0, 0, -10});
  }
}

TEST_F(TouchCameraTest, TapPicksTheColliderUnderIt) {
  Collider2D* item = MakeCollider({2, 1});
  MakeCollider({-2, -3});
  Tap(ScreenOf({2.2f, 0.9f}));
  ASSERT_EQ(picked.size(), 1u);
  EXPECT_EQ(picked[0], item);
  Tap(ScreenOf({0, 0}));  // nothing there
  EXPECT_EQ(picked.size(), 1u);

  // Not taps: a long press, and a press that moved too far.
  Press(ScreenOf({2, 1}));
  Idle(40);
  Release(ScreenOf({2, 1}));
  Press(ScreenOf({2, 1}));
  MoveTo(ScreenOf({2, 1}) + Vec2{0, 60});
  Release(ScreenOf({2, 1}));
  EXPECT_EQ(picked.size(), 1u);
}

TEST_F(TouchCameraTest, PressesOnTheUiNeverReachTheCamera) {
  MakeCollider({0, -8});
  MakeCanvas();
  // A bottom bar 400 px tall over the restaurant.
  auto* bar = MakeRect(canvasObject, "Bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 400});
  bar->Object()->AddComponent<engine::Image>();

  Tap({540, 160});  // the collider's screen point, under the bar
  EXPECT_TRUE(picked.empty());
  EXPECT_EQ(fingerDowns, 0);
  Drag({540, 200}, {540, 900});  // starts on the bar, leaves it
  EXPECT_EQ(CameraXY(), Vec2(0, 0));
  // The wheel over the bar is the UI's too; elsewhere it scrolls the camera.
  engine::Input::BeginFrame();
  engine::Input::TouchMove(0, {540, 200});
  engine::Input::Scroll({0, 1});
  Frame();
  EXPECT_EQ(CameraXY(), Vec2(0, 0));
  engine::Input::BeginFrame();
  engine::Input::TouchMove(0, {540, 1500});
  engine::Input::Scroll({0, 1});
  Frame();
  EXPECT_NEAR(CameraXY().y, 0.5f, 1e-5f);
  // A press above the bar is the camera's.
  Tap({540, 1500});
  EXPECT_EQ(fingerDowns, 1);
}

struct PinchCase {
  const char* name;
  float zoomMin, zoomMax;
  float startSize;
  float expectedSize;  // after the fingers spread from 200 to 400 px apart (halving the size)
};

TEST_F(TouchCameraTest, PinchZoomsOnlyWithinTheLimits) {
  const PinchCase cases[] = {
      {"equal limits: never changes", 9.6f, 9.6f, 9.6f, 9.6f},
      {"free range", 2.0f, 20.0f, 9.6f, 4.8f},
      {"clamped at the minimum", 6.0f, 20.0f, 9.6f, 6.0f},
  };
  for (const PinchCase& c : cases) {
    SCOPED_TRACE(c.name);
    camera->SetOrthographicSize(c.startSize);
    touch->SetCamZoomMin(c.zoomMin);
    touch->SetCamZoomMax(c.zoomMax);
    engine::Input::BeginFrame();
    engine::Input::TouchDown(0, {440, 960});
    engine::Input::TouchDown(1, {640, 960});
    Frame();
    for (int i = 1; i <= 5; ++i) {
      engine::Input::BeginFrame();
      engine::Input::TouchMove(0, {440.0f - 20.0f * i, 960});
      engine::Input::TouchMove(1, {640.0f + 20.0f * i, 960});
      Frame();
    }
    EXPECT_NEAR(camera->OrthographicSize(), c.expectedSize, 1e-4f);
    EXPECT_EQ(CameraXY(), Vec2(0, 0));
    engine::Input::BeginFrame();
    engine::Input::TouchUp(0, {340, 960});
    engine::Input::TouchUp(1, {740, 960});
    Frame();
    EXPECT_TRUE(picked.empty());
  }
}

TEST_F(TouchCameraTest, ZoomLimitsHoldTheCameraSizeAtOnce) {
  camera->SetOrthographicSize(9.6f);
  touch->SetCamZoomMin(8.4f);
  touch->SetCamZoomMax(8.4f);
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 8.4f);
  touch->SetCamZoomMax(12.0f);
  touch->SetCamZoomMin(12.0f);
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 12.0f);
}

TEST_F(TouchCameraTest, VetoStopsGesturesAndTheBlockedPressStaysIgnored) {
  Collider2D* item = MakeCollider({0, 0});
  bool blocked = false;
  int calls = 0;
  input->SetInputBlocked([&] {
    ++calls;
    return blocked;
  });
  Idle(3);
  EXPECT_EQ(calls, 3);  // every frame, fingers or not

  blocked = true;
  Tap({540, 960});
  Drag({540, 1200}, {540, 800});
  EXPECT_TRUE(picked.empty());
  EXPECT_EQ(CameraXY(), Vec2(0, 0));
  EXPECT_EQ(fingerDowns, 0);

  // Blocked in the middle of a drag: the camera stops there, and the rest of that press is ignored.
  blocked = false;
  Press({540, 1200});
  MoveTo({540, 1100});
  const float during = CameraXY().y;
  EXPECT_GT(during, 0.0f);
  blocked = true;
  MoveTo({540, 1000});
  blocked = false;
  MoveTo({540, 900});
  Release({540, 900});
  Idle(20);
  EXPECT_FLOAT_EQ(CameraXY().y, during);

  Tap({540, 960 - 100 * during});  // the collider's screen point now
  ASSERT_EQ(picked.size(), 1u);
  EXPECT_EQ(picked[0], item);
}

}  // namespace
