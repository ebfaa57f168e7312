// The autoplayer's pointer path on a small scene: its finger feeds engine::Input between frames as
// the desktop backend does, so a tap it aims with its eyes clicks the UI button (once) or picks the
// world collider through the touch camera, and never what it cannot see: a covered or clipped
// button, a collider behind another, a point under the UI. A camera drag moves the camera and leaves
// no fling.
#include <gtest/gtest.h>

#include <functional>

#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TouchCamera.h"
#include "engine/ui/TouchInputController.h"
#include "game/autoplayer/AutoplayerEyes.h"
#include "game/autoplayer/AutoplayerFinger.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

// Fixture with both receivers of a press in one scene: a canvas for buttons and a touch camera
// that picks world colliders. Each test aims with AutoplayerEyes, queues a gesture on `finger`,
// steps it with RunFinger, then looks at its own click counter or at `picked` to see which side
// got the press.
class SimulatorFingerTest : public uitest::UiTestScene {
 protected:
  void SetUp() override {
    UiTestScene::SetUp();
    camera = MakeCamera();
    input = camera->Object()->AddComponent<engine::TouchInputController>();
    touch = camera->Object()->AddComponent<engine::TouchCamera>();
    // Both x limits are 0, so only vertical travel has room. The 20 units each way leave space for
    // the 4.8 units the drag test expects, so the boundary does not cut that move short.
    touch->SetBoundaryMin({0, -20});
    touch->SetBoundaryMax({0, 20});
    touch->onPickItem2D.AddListener([this](engine::Collider2D* c) { picked.push_back(c); });
    MakeCanvas();
  }

  // Runs frames the way the simulator does: open the frame's input, let the finger feed it, step.
  void RunFinger(int frames) {
    // Feed sits between BeginFrame and Frame so that the finger's touch is in place when the frame
    // is stepped. A gesture spreads over several frames, so `frames` must be large enough for it
    // to finish before a test checks the outcome or starts another.
    for (int i = 0; i < frames; ++i) {
      engine::Input::BeginFrame();
      finger.Feed();
      Frame();
    }
  }

  // The listener keeps the raw `clicks` pointer, so the counter must outlive every frame in which
  // the button can be pressed. Tests use a local declared before the button.
  engine::Button* MakeButton(const char* name, engine::Vec2 centre, int* clicks) {
    engine::RectTransform* rt = MakeBox(canvasObject, name, centre, {200, 120});
    auto* button = rt->Object()->AddComponent<engine::Button>();
    button->onClick.AddListener([clicks] { ++*clicks; });
    return button;
  }

  engine::BoxCollider2D* MakeCollider(const char* name, const char* tag, engine::Vec3 position) {
    engine::SceneObject* o = scene.CreateObject(name);
    o->SetTag(tag);
    o->SetPosition(position);
    return o->AddComponent<engine::BoxCollider2D>();
  }

  engine::Camera* camera = nullptr;
  engine::TouchInputController* input = nullptr;
  engine::TouchCamera* touch = nullptr;
  // Filled by the onPickItem2D listener, one entry per pick in order, so its size also shows a
  // double pick or an unwanted one.
  std::vector<engine::Collider2D*> picked;
  AutoplayerFinger finger;
};

TEST_F(SimulatorFingerTest, TapAimedAtAButtonClicksItOnce) {
  int clicks = 0;
  engine::Button* button = MakeButton("UpgradesButton", {540, 300}, &clicks);
  Idle();  // one layout pass

  engine::Vec2 at;
  ASSERT_TRUE(AutoplayerEyes::UiTapPoint(button->Object(), at));
  ASSERT_TRUE(finger.Tap(at));
  EXPECT_FALSE(finger.Tap(at)) << "a second gesture is refused while the first is under way";
  RunFinger(4);

  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(finger.Busy());
  EXPECT_TRUE(picked.empty()) << "a press on the UI never reaches the world";
  EXPECT_EQ(AutoplayerEyes::FindActive(scene, "UpgradesButton"), button->Object());
  // This lookup goes by class name alone. The test makes a single button, which is why the result
  // can be compared with that pointer.
  EXPECT_EQ(AutoplayerEyes::FindComponent(scene, "Button"), button);
}

TEST_F(SimulatorFingerTest, CoveredClippedOrHiddenButtonsAreNotSeen) {
  int clicks = 0;
  struct Case {
    const char* what;
    std::function<engine::SceneObject*()> build;
  };
  // The builders run one by one in the loop below and their objects stay in the scene, so the
  // cases sit at separate places. Otherwise an earlier panel could hide a later target and make
  // its case pass for the wrong reason.
  const std::vector<Case> cases = {
      {"under a panel drawn above it",
       [&] {
         engine::Button* b = MakeButton("Covered", {300, 900}, &clicks);
         MakeBox(canvasObject, "Panel", {300, 900}, {400, 400})->Object()->AddComponent<engine::RaycastTarget>();
         return b->Object();
       }},
      {"clipped away by its scroll viewport",
       [&] {
         engine::RectTransform* view = MakeBox(canvasObject, "Viewport", {800, 1500}, {200, 200});
         view->Object()->AddComponent<engine::RectMask2D>();
         // The row is 120 tall around y 500, so it spans 440 to 560, well outside a viewport only
         // 200 tall.
         engine::RectTransform* row = MakeBox(view->Object(), "Row", {100, 500}, {200, 120});
         row->Object()->AddComponent<engine::Button>();
         return row->Object();
       }},
      {"inactive",
       [&] {
         engine::Button* b = MakeButton("Hidden", {800, 300}, &clicks);
         b->Object()->SetActive(false);
         return b->Object();
       }},
      {"off the screen",
       [&] {
         return MakeButton("Away", {540, 2600}, &clicks)->Object();
       }},
  };
  for (const Case& c : cases) {
    engine::SceneObject* target = c.build();
    Idle();
    engine::Vec2 at;
    EXPECT_FALSE(AutoplayerEyes::UiTapPoint(target, at)) << c.what;
  }
  // No gesture is made in this test, so a click here would mean that merely asking for a tap point
  // presses something.
  EXPECT_EQ(clicks, 0);
}

TEST_F(SimulatorFingerTest, RowOutsideItsViewportGetsADragThatBringsItIn) {
  engine::RectTransform* view = MakeBox(canvasObject, "Viewport", {540, 960}, {600, 600});
  view->Object()->AddComponent<engine::RectMask2D>();
  view->Object()->AddComponent<engine::RaycastTarget>();  // the list's background takes the drag
  engine::RectTransform* content = MakeRect(view->Object(), "Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1600});
  auto* scroll = view->Object()->AddComponent<engine::ScrollRect>();
  scroll->SetContent(content);
  scroll->SetHorizontal(false);
  // The row's centre lies 1200 below the top of the content and the viewport shows 600, so it
  // starts out clipped. The content is 1600 tall, which leaves 1000 of scrolling, enough to bring
  // the row in.
  engine::RectTransform* row =
      MakeRect(content->Object(), "Row", {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -1200}, {400, 120});
  row->Object()->AddComponent<engine::Button>();
  Idle();

  engine::Vec2 at, from, to;
  ASSERT_FALSE(AutoplayerEyes::UiTapPoint(row->Object(), at)) << "below the viewport at first";
  // The stroke is worked out afresh each time because the row has moved. The limit of four makes a
  // list that never gets there fail at the check after the loop instead of running forever.
  for (int stroke = 0; stroke < 4 && !AutoplayerEyes::UiTapPoint(row->Object(), at); ++stroke) {
    ASSERT_TRUE(AutoplayerEyes::ScrollIntoView(row->Object(), from, to));
    EXPECT_GT(to.y, from.y) << "a row below the viewport is pulled up";
    ASSERT_TRUE(finger.Drag(from, to, 8, 9));
    // The drag has to be over by then, since the next stroke's Drag must be accepted.
    RunFinger(40);
  }
  EXPECT_TRUE(AutoplayerEyes::UiTapPoint(row->Object(), at));
  EXPECT_FALSE(AutoplayerEyes::ScrollIntoView(row->Object(), from, to)) << "nothing to do once in view";
}

TEST_F(SimulatorFingerTest, WorldTapPicksTheColliderThroughTheTouchCamera) {
  engine::BoxCollider2D* tip = MakeCollider("TipPile", "Tip", {1, 2, 0});
  Idle();
  std::vector<engine::Collider2D*> tips;
  AutoplayerEyes::TaggedColliders(scene, {"Tip", "Investor"}, tips);
  ASSERT_EQ(tips.size(), 1u);

  engine::Vec2 at;
  ASSERT_TRUE(AutoplayerEyes::WorldTapPoint(*tip, at));
  ASSERT_TRUE(finger.Tap(at));
  RunFinger(3);
  ASSERT_EQ(picked.size(), 1u);
  EXPECT_EQ(picked[0], tip);
}

TEST_F(SimulatorFingerTest, WorldPointsAreOnlyTakenWhereATapWouldPickTheTarget) {
  // A box half covered by another in front: the eyes aim at the uncovered half.
  engine::BoxCollider2D* box = MakeCollider("Box", "BoxStaff", {0, 0, 0});
  box->SetSize({2, 1});
  // The box covers x from -1 to 1 and this one from 0 to 1.2, nearer the camera at z -1. The box's
  // centre is right on the edge, so a good point has to come from its left half.
  engine::BoxCollider2D* front = MakeCollider("Front", "Untagged", {0.6f, 0, -1});
  front->SetSize({1.2f, 1});
  // One wholly behind another, one under a UI panel, one off screen.
  engine::BoxCollider2D* hidden = MakeCollider("Hidden", "Tip", {0, 5, 0});
  MakeCollider("Cover", "Untagged", {0, 5, -1})->SetSize({2, 2});
  engine::BoxCollider2D* underUi = MakeCollider("UnderUi", "Tip", {-3, -6, 0});
  Idle();
  // The panel is placed from the collider's projected position, so it lies over it on the screen
  // whatever the camera's scale.
  const engine::Vec2 uiPoint = camera->WorldToScreen({-3, -6, 0});
  MakeBox(canvasObject, "Bar", uiPoint, {400, 300})->Object()->AddComponent<engine::RaycastTarget>();
  engine::BoxCollider2D* away = MakeCollider("Away", "Tip", {0, 30, 0});
  Idle();

  engine::Vec2 at;
  ASSERT_TRUE(AutoplayerEyes::WorldTapPoint(*box, at));
  // Casting a ray at the returned point checks it independently of the eyes: the box itself must
  // be hit, not the one in front.
  EXPECT_EQ(engine::Physics2D::Raycast(camera->ScreenToWorld(at).XY()), box);
  EXPECT_FALSE(AutoplayerEyes::WorldTapPoint(*hidden, at));
  EXPECT_FALSE(AutoplayerEyes::WorldTapPoint(*underUi, at));
  EXPECT_FALSE(AutoplayerEyes::WorldTapPoint(*away, at));
  // 1 means the target is above the view, 0 that it is level with it, which tells which way to
  // drag the camera.
  EXPECT_EQ(AutoplayerEyes::VerticalSide(*away), 1);
  EXPECT_EQ(AutoplayerEyes::VerticalSide(*box), 0);
}

TEST_F(SimulatorFingerTest, CameraDragMovesTheViewAndLeavesNoFling) {
  Idle();
  const float startY = camera->Object()->Position().y;
  // Finger down the screen by a quarter of its height: the world follows it, the camera goes up.
  ASSERT_TRUE(finger.Drag({540, 1400}, {540, 920}, 8, 9));
  RunFinger(20);
  const float movedY = camera->Object()->Position().y;
  // The finger travels 1400 - 920 = 480 pixels. The view is 2 × 9.6 = 19.2 units over 1920 pixels,
  // or 0.01 units a pixel, so the camera should rise by 4.8.
  EXPECT_NEAR(movedY - startY, 480.0f * 2 * 9.6f / 1920.0f, 0.05f);
  RunFinger(60);
  // Compared exactly, since any speed left over would shift the camera during the 60 extra frames.
  EXPECT_EQ(camera->Object()->Position().y, movedY) << "the rest before lifting kills the momentum";
  EXPECT_TRUE(picked.empty()) << "a drag is not a tap";

  engine::Vec2 empty;
  // An empty point must miss both the UI and the colliders, so that a tap there triggers nothing;
  // the two raycasts check each side.
  ASSERT_TRUE(AutoplayerEyes::EmptyPoint(empty));
  EXPECT_EQ(Events().Raycast(empty), nullptr);
  EXPECT_EQ(engine::Physics2D::Raycast(camera->ScreenToWorld(empty).XY()), nullptr);
}

TEST_F(SimulatorFingerTest, LiftEndsAGestureWithTheFingerUp) {
  ASSERT_TRUE(finger.Drag({540, 1400}, {540, 900}, 8, 9));
  // Three frames stop partway through the drag, with the finger still pressed, which the next
  // check confirms.
  RunFinger(3);
  EXPECT_TRUE(engine::Input::PointerDown());
  finger.Lift();
  EXPECT_FALSE(finger.Busy());
  // Busy clears as soon as Lift returns, but the pointer is checked only after another frame has
  // run Feed.
  RunFinger(1);
  EXPECT_FALSE(engine::Input::PointerDown());
}

}  // namespace
