// The camera controller and the screen-layout helpers: the view size for each screen shape, the zoom
// limits and the zoom-out after opening, the scroll range per restaurant, the background strips
// following the safe area, the cover fit and the one-time aspect fix.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/TouchCamera.h"
#include "engine/ui/TouchInputController.h"
#include "game/data/Prefs.h"
#include "game/data/RestaurantSO.h"
#include "game/presentation/CameraWidthFit.h"
#include "game/presentation/CenterCropImage.h"
#include "game/presentation/TouchCameraCtrl.h"
#include "game/presentation/UITopBotBackground.h"
#include "game/ui/OpenButton.h"
#include "tests/game/ui/ScreensWorld.h"

namespace {

// A main camera with the touch camera, its input reader and the controller, authored at size 9.6.
TouchCameraCtrl* MakeCamera(UiTestWorld& w) {
  engine::SceneObject* o = w.Scene().CreateObject("Main Camera");
  o->SetTag("MainCamera");
  o->SetPosition({0, 0, -10});
  o->AddComponent<engine::Camera>();
  o->AddComponent<engine::TouchInputController>();
  o->AddComponent<engine::TouchCamera>();
  // The controller is added last because it works from the camera parts already on the object. Its
  // view size is right as soon as it is added, before any frame runs.
  return o->AddComponent<TouchCameraCtrl>();
}

// The factor is the screen's height over its width, divided by 16/9. For 1080 by 2340 that is
// 2.1667 / 1.7778 = 1.21875, so a taller screen sees more height and the same width.
struct ShapeCase {
  int width, height;
  float factor;  // of the authored size
};

class CameraSizeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(CameraSizeTest, KeepsTheWidthOfANineBySixteenScreen) {
  UiTestWorld w;
  // The shape has to be set before the camera is made, because the controller works out its size
  // when it is added.
  UiTestWorld::SetScreen(GetParam().width, GetParam().height);
  TouchCameraCtrl* ctrl = MakeCamera(w);
  const float expected = 9.6f * GetParam().factor;
  EXPECT_NEAR(ctrl->OrthographicSize(), expected, 1e-4f);
  // Both zoom limits equal the fitted size, which leaves a pinch no room to change it.
  EXPECT_NEAR(ctrl->MinZoom(), expected, 1e-4f);
  EXPECT_NEAR(ctrl->MaxZoom(), expected, 1e-4f);
  w.Idle();
  // Checked again after a frame, in case the touch camera moves the size once it starts running.
  EXPECT_NEAR(ctrl->Cam()->OrthographicSize(), expected, 1e-4f);
}

// The authored shape gives factor 1. The 1536 by 2048 screen is wider for its height: 1.3333 /
// 1.7778 = 0.75, so its view becomes lower.
INSTANTIATE_TEST_SUITE_P(Shapes, CameraSizeTest,
                         ::testing::Values(ShapeCase{1080, 1920, 1.0f}, ShapeCase{1080, 2340, 1.21875f},
                                           ShapeCase{1536, 2048, 0.75f}));

TEST(CameraZoomTest, APinchNeverChangesTheViewSize) {
  UiTestWorld w;
  TouchCameraCtrl* ctrl = MakeCamera(w);
  w.Idle();
  // Each input frame is opened before its touches are fed in, and the scene then steps to read
  // them.
  engine::Input::BeginFrame();
  engine::Input::TouchDown(0, {400, 900});
  engine::Input::TouchDown(1, {680, 1000});
  w.Frame();
  for (int i = 1; i <= 10; ++i) {
    engine::Input::BeginFrame();
    // Over ten steps the fingers spread from about 297 to 976 pixels apart, a strong pinch that
    // would clearly change the size if the limits allowed it.
    engine::Input::TouchMove(0, {400.0f - 20 * i, 900.0f - 30 * i});
    engine::Input::TouchMove(1, {680.0f + 20 * i, 1000.0f + 30 * i});
    w.Frame();
  }
  engine::Input::BeginFrame();
  // The fingers lift exactly where the last move left them, so the release adds no movement of its
  // own.
  engine::Input::TouchUp(0, {200, 600});
  engine::Input::TouchUp(1, {880, 1300});
  w.Frame();
  EXPECT_FLOAT_EQ(ctrl->Cam()->OrthographicSize(), 9.6f);
}

TEST(CameraZoomTest, AfterOpeningTheViewGrowsBackOneUnitPerSecond) {
  UiTestWorld w;
  TouchCameraCtrl* ctrl = MakeCamera(w);
  w.Idle();
  ctrl->SetCamOpenRestaurant();
  // The hold applies at once, without a frame in between: 9.6 - 1.2 = 8.4.
  EXPECT_FLOAT_EQ(ctrl->Cam()->OrthographicSize(), 9.6f - 1.2f);
  OpenButton::OnOpenRestaurant.Raise();
  // Halfway through the 1.2 s the size has grown by 0.6, from 8.4 to 9.0.
  w.IdleSeconds(0.6);
  EXPECT_NEAR(ctrl->Cam()->OrthographicSize(), 9.6f - 0.6f, 0.02f);
  // The two limits move together during the zoom-out, so a pinch has no room in the middle of it
  // either.
  EXPECT_NEAR(ctrl->MinZoom(), ctrl->MaxZoom(), 1e-6f);
  // 1.18 s in all, leaving about 0.02 units to go. The next 0.05 s pass the end, where the size
  // must stop at exactly 9.6.
  w.IdleSeconds(0.58);
  EXPECT_LT(ctrl->Cam()->OrthographicSize(), 9.6f);
  w.IdleSeconds(0.05);
  EXPECT_FLOAT_EQ(ctrl->Cam()->OrthographicSize(), 9.6f);
  EXPECT_FLOAT_EQ(ctrl->MinZoom(), 9.6f);
  EXPECT_EQ(w.Scene().RunningSequenceCount(), 0u);

  // Already at the full size: the zoom-out ends on its first step.
  OpenButton::OnOpenRestaurant.Raise();
  // No frame runs between the event and this check, so the sequence has to finish within the raise
  // itself.
  EXPECT_EQ(w.Scene().RunningSequenceCount(), 0u);
  EXPECT_FLOAT_EQ(ctrl->MaxZoom(), 9.6f);
}

// The opening hold zooms in 1.2 units; about the centre it would pull the top of the view (the first
// kitchen row of a tall restaurant) under the counter bar. The view keeps its top edge instead, as far
// as the scroll range lets the centre move, and the zoom-out ends where the view began.
struct OpeningHoldCase {
  const char* what;
  float camBot, camTop;
  float heldCentre;  // camera height while the opening popup is up
};

class CameraOpeningHoldTest : public ::testing::TestWithParam<OpeningHoldCase> {};

TEST_P(CameraOpeningHoldTest, KeepsTheTopOfTheViewAndEndsWhereItBegan) {
  const OpeningHoldCase& c = GetParam();
  UiTestWorld w;
  TouchCameraCtrl* ctrl = MakeCamera(w);
  w.Idle();
  engine::TouchCamera* touch = ctrl->MobileTouchCamera();
  touch->SetBoundaryMin({0, c.camBot});
  touch->SetBoundaryMax({0, c.camTop});
  // The limits set above are applied by this call, so it has to follow them and come before the
  // hold.
  touch->ResetCameraBoundaries();
  const float start = ctrl->Object()->Position().y;

  ctrl->SetCamOpenRestaurant();
  // Keeping the top edge while the view shrinks by 1.2 needs the centre 1.2 higher, but no higher
  // than camTop. From 0, a top of 12.4 gives 1.2, a top of 0.5 gives 0.5 and a top of 0 gives 0.
  EXPECT_NEAR(ctrl->Object()->Position().y, c.heldCentre, 1e-4f) << c.what;
  OpenButton::OnOpenRestaurant.Raise();
  w.IdleSeconds(0.6);
  // The top edge is the centre plus the half height. In the tall restaurant that is 0.6 + 9.0 =
  // 9.6, as at the start.
  const float midway = ctrl->Object()->Position().y + ctrl->Cam()->OrthographicSize();
  // In a shorter range the centre stops at camTop before it has risen the full 1.2, so the top
  // edge cannot be held and is not checked.
  if (c.camTop - c.camBot > 1.2f) {
    EXPECT_NEAR(midway, start + 9.6f, 1e-3f) << c.what << ": the top edge moved";
  }
  // 1.3 s in all, past the 1.2 s that the zoom-out needs.
  w.IdleSeconds(0.7);
  EXPECT_FLOAT_EQ(ctrl->Cam()->OrthographicSize(), 9.6f);
  EXPECT_NEAR(ctrl->Object()->Position().y, start, 1e-4f) << c.what;
  // Only the height may move. The depth has to survive every time the position is set.
  EXPECT_FLOAT_EQ(ctrl->Object()->Position().z, -10.0f);
}

INSTANTIATE_TEST_SUITE_P(Ranges, CameraOpeningHoldTest,
                         ::testing::Values(OpeningHoldCase{"a tall restaurant opened at the bottom of its range", 0.0f,
                                                           12.4f, 1.2f},
                                           OpeningHoldCase{"a restaurant that does not scroll", 0.0f, 0.0f, 0.0f},
                                           OpeningHoldCase{"a range shorter than the hold", 0.0f, 0.5f, 0.5f}));

TEST(CameraBoundaryTest, ScrollsVerticallyWithinTheCurrentRestaurantsRangeAlsoAfterARenovation) {
  ScreensWorld s;
  ASSERT_TRUE(s.Prepare()) << s.Error();
  Prefs::SetIsTutorialUpgrade(true);
  ASSERT_TRUE(s.Begin());
  s.Idle();
  auto* ctrl = s.Scene().FindObjectOfType<TouchCameraCtrl>();
  const engine::TouchCamera* touch = ctrl->MobileTouchCamera();
  const RestaurantSO* first = GameManager::Instance()->RestaurantSO();
  // Both limits have x = 0, so the camera cannot scroll sideways in any restaurant.
  EXPECT_EQ(touch->BoundaryMin(), engine::Vec2(0, first->CamBot()));
  EXPECT_EQ(touch->BoundaryMax(), engine::Vec2(0, first->CamTop()));
  EXPECT_EQ(ctrl->Object()->Position(), engine::Vec3(0, 0, -10));

  GameManager::Instance()->Renovate();
  s.IdleSeconds(1.1);  // the next restaurant is built at 1 s
  const RestaurantSO* next = GameManager::Instance()->RestaurantSO();
  // Without this the checks below could pass with the first restaurant's range still in place.
  ASSERT_NE(next, first);
  // Read through the same touch camera as before, so the new range must have been written into it
  // and not into a new one.
  EXPECT_EQ(touch->BoundaryMax(), engine::Vec2(0, next->CamTop()));
  EXPECT_EQ(touch->BoundaryMin(), engine::Vec2(0, next->CamBot()));
}

// --- layout helpers -------------------------------------------------------------------------------

TEST(BackgroundStripTest, StripsFillTheScreenBeyondTheSafeAreaAndFollowItsChanges) {
  UiTestWorld w;
  ASSERT_TRUE(w.Load("template", "Strips",
                     R"({"name": "Canvas", "components": [{"class": "RectTransform"}, {"class": "Canvas"}],
    "children": [
      {"name": "TopBackground", "components": [{"class": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                                              {"class": "UITopBotBackground", "backgroundEnum": "TOP"}]},
      {"name": "BotBackground", "components": [{"class": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "sizeDelta": [0, 0]},
                                              {"class": "UITopBotBackground", "backgroundEnum": "BOT"}]},
      {"name": "SafeArea", "components": [{"class": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                                         {"class": "SafeArea"}]}]})"));
  ASSERT_TRUE(w.Finish()) << w.Error();
  // The area starts 96 px above the bottom and is 1680 px high, which leaves 144 px above it.
  engine::Screen::SetSafeArea({0, 96, 1080, 1920 - 96 - 144});  // a notch of 144 px, a bar of 96 px
  engine::SceneObject* root = w.Spawn("Strips");
  w.Idle(2);
  const auto* top = engine::RectTransform::Of(root->FindChild("TopBackground"));
  const auto* bot = engine::RectTransform::Of(root->FindChild("BotBackground"));
  // 1776 / 1920 = 0.925: the top strip runs from there up to the screen's edge.
  EXPECT_NEAR(top->AnchorMin().y, (1920.0f - 144) / 1920.0f, 1e-5f);
  EXPECT_FLOAT_EQ(top->AnchorMin().x, 0.0f);
  EXPECT_NEAR(bot->AnchorMax().y, 96.0f / 1920.0f, 1e-5f);
  EXPECT_FLOAT_EQ(bot->AnchorMax().x, 1.0f);
  // Authored with no height at all, the strip gets its height from the anchors alone: 0.075 of
  // 1920 is 144.
  EXPECT_NEAR(top->CanvasRect().height, 144.0f, 0.01f);
  EXPECT_NEAR(bot->CanvasRect().height, 96.0f, 0.01f);

  // A rotation of the notch: followed by the next frames.
  engine::Screen::SetSafeArea({0, 0, 1080, 1920 - 60});
  w.Idle(2);
  EXPECT_NEAR(top->CanvasRect().height, 60.0f, 0.01f);
  EXPECT_NEAR(bot->CanvasRect().height, 0.0f, 0.01f);
}

TEST(CoverFitTest, CoversTheCanvasKeepingProportionsAndRefitsWhenTheCanvasChanges) {
  EXPECT_EQ(CenterCropImage::CoverSize(1080, 1920, 1080, 1920), engine::Vec2(1080, 1920));
  // Canvas size first, then image size. The larger of the two scales wins: 2340 / 1920 = 1.21875
  // against 1, and 1080 * 1.21875 = 1316.25.
  EXPECT_EQ(CenterCropImage::CoverSize(1080, 2340, 1080, 1920), engine::Vec2(1316.25f, 2340));
  // Here the width decides: the height alone would need only 0.75, which would leave the sides
  // bare. The image stays 1920 tall and hangs over the canvas by 480.
  EXPECT_EQ(CenterCropImage::CoverSize(1080, 1440, 1080, 1920), engine::Vec2(1080, 1920));

  UiTestWorld w;
  auto sprite = std::make_unique<engine::Sprite>();
  sprite->SetName("Backdrop");
  sprite->SetPixelSize({1080, 1920});
  // The sprite has to be registered before the template is loaded, because the template refers to
  // it by name.
  w.assets.Add(std::move(sprite));
  ASSERT_TRUE(
      w.Load("template", "Cover", R"({"name": "Canvas", "components": [{"class": "RectTransform"}, {"class": "Canvas"}],
    "children": [{"name": "Background", "components": [{"class": "RectTransform", "sizeDelta": [10, 10]},
      {"class": "Image", "sprite": "Backdrop"}, {"class": "CenterCropImage"}]}]})"));
  ASSERT_TRUE(w.Finish()) << w.Error();
  engine::SceneObject* root = w.Spawn("Cover");
  w.Idle();
  const auto* image = engine::RectTransform::Of(root->FindChild("Background"));
  // The template gives the image 10 by 10, so this size can only come from the fit.
  EXPECT_EQ(image->Size(), engine::Vec2(1080, 1920));
  UiTestWorld::SetScreen(1080, 2340);  // a taller phone: the canvas is 2340 units tall
  w.Idle();
  EXPECT_NEAR(image->Size().x, 1316.25f, 0.01f);
  EXPECT_NEAR(image->Size().y, 2340.0f, 0.01f);
}

TEST(AspectRatioTest, CorrectsTheCameraOnceWhenCreated) {
  UiTestWorld w;
  UiTestWorld::SetScreen(1080, 2340);
  engine::SceneObject* o = w.Scene().CreateObject("Cam");
  auto* cam = o->AddComponent<engine::Camera>();
  o->AddComponent<AspectRatio>();
  // Checked before any frame runs, so the correction must have happened as the component was
  // added.
  EXPECT_NEAR(cam->OrthographicSize(), 9.6f * 1.21875f, 1e-4f);
  // If the correction were applied again on these frames, the size would grow to about 14.26
  // instead of staying at 11.7.
  w.Idle(3);
  EXPECT_NEAR(cam->OrthographicSize(), 9.6f * 1.21875f, 1e-4f);
}

}  // namespace
