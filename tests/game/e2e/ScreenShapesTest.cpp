// Every restaurant of the real content on every shape of screen the game meets (phones from 9:16 to
// 9:21, a 3:4 tablet, a squarish desktop window), in the real game scene with the real camera
// controller and canvas: the view is as wide as the restaurant and never wider, the overlay holds the
// whole reference screen (no popup is cut off), the opening view shows the first dish clear of the
// gold and gem bar and the bottom bar, and every tappable thing (dish spots, level-up arrows,
// machines, staff boxes, investors) can be scrolled into the free room between the bars.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TouchCamera.h"
#include "game/core/GameManager.h"
#include "game/core/RestaurantCtrl.h"
#include "game/data/CitySO.h"
#include "game/data/Prefs.h"
#include "game/data/RestaurantSO.h"
#include "game/economy/DishCtrl.h"
#include "game/economy/MenuCtrl.h"
#include "game/presentation/TapToPlayButton.h"
#include "game/presentation/TouchCameraCtrl.h"
#include "game/ui/OpenButton.h"
#include "tests/game/GameTestWorld.h"

namespace {

struct Shape {
  const char* name;
  int width, height;
};

struct Restaurant {
  int city, index;
  const char* key;
};

// The home overlay, in canvas units: the gold and gem bar hangs 190 from the top, the bottom bar
// stands 40 + 230 high. The view is 10.8 world units wide on every shape.
constexpr float kTopBarUnits = 190.0f;
constexpr float kBottomBarUnits = 270.0f;
constexpr float kHalfWidth = 5.4f;

const Shape kShapes[] = {{"9x16", 1080, 1920},       {"9x19_5", 1080, 2340}, {"9x21", 1080, 2520},
                         {"20x9_432x960", 432, 960}, {"3x4", 1536, 2048},    {"8x9_800x900", 800, 900}};
const Restaurant kRestaurants[] = {{0, 0, "SnackBar"},    {0, 1, "Diner"},        {0, 2, "Cafe"},
                                   {0, 3, "BurgerJoint"}, {0, 4, "Pizzeria"},     {1, 0, "SeasideGrill"},
                                   {1, 1, "NoodleHouse"}, {1, 2, "RooftopBistro"}};

void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }
void PrintTo(const Restaurant& r, std::ostream* os) { *os << r.key; }

using Param = std::tuple<Restaurant, Shape>;

class ScreenShapesTest : public ::testing::TestWithParam<Param> {
 protected:
  void SetUp() override {
    const auto& [r, shape] = GetParam();
    ASSERT_TRUE(w.LoadFolder("content")) << w.Error();
    ASSERT_TRUE(w.Finish()) << w.Error();
    so = w.assets.Find<CitySO>("Cities")->GetRestaurant(r.city, r.index);
    ASSERT_NE(so, nullptr);
    Prefs::SetCity(r.city);
    Prefs::SetRestaurant(r.index);
    engine::Screen::Set(shape.width, shape.height);
    ASSERT_TRUE(w.StartScene("Game"));
    w.Run(3);
    TapToPlayButton::OnLoadingDone.Raise();
    Prefs::OpenRestaurant(so->Name());
    OpenButton::OnOpenRestaurant.Raise();
    w.RunSeconds(2.0);  // the zoom-out after opening is over
    ctrl = w.Scene().FindObjectOfType<TouchCameraCtrl>();
    ASSERT_NE(ctrl, nullptr);
    const engine::Canvas* canvas = w.Scene().FindObjectOfType<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    // World units per canvas unit: the canvas spans the screen, as does the view.
    const float k = 2.0f * kHalfWidth / canvas->CanvasSize().x;
    topBar = kTopBarUnits * k;
    bottomBar = kBottomBarUnits * k;
    // Every panel made for the 1080 x 1920 reference fits on the screen.
    EXPECT_GE(canvas->CanvasSize().x, 1080.0f - 0.5f);
    EXPECT_GE(canvas->CanvasSize().y, 1920.0f - 0.5f);
  }
  void TearDown() override { engine::Screen::Set(1080, 1920); }

  // Half the view's height and the camera centre's scroll range.
  float HalfHeight() const { return ctrl->Cam()->OrthographicSize(); }
  float Low() const { return ctrl->MobileTouchCamera()->BoundaryMin().y; }
  float High() const { return ctrl->MobileTouchCamera()->BoundaryMax().y; }
  // The free room between the bars with the camera at `y`.
  float FreeTop(float y) const { return y + HalfHeight() - topBar; }
  float FreeBottom(float y) const { return y - HalfHeight() + bottomBar; }
  // Some camera height within the range shows [bottom, top] whole between the bars.
  bool Reachable(float bottom, float top) const {
    const float from = std::max(Low(), top - HalfHeight() + topBar);
    const float to = std::min(High(), bottom + HalfHeight() - bottomBar);
    return from <= to + 1e-4f;
  }

  GameTestWorld w;
  const RestaurantSO* so = nullptr;
  TouchCameraCtrl* ctrl = nullptr;
  float topBar = 0.0f, bottomBar = 0.0f;  // in world units
};

bool Tappable(const engine::SceneObject& o) {
  for (const char* tag : {"Dish", "Upgrade Dish", "CookingPosition", "Tip", "Investor", "BoxStaff"})
    if (o.CompareTag(tag)) return true;
  return false;
}

TEST_P(ScreenShapesTest, TheViewIsTheRestaurantsWidthAndEveryTappableThingCanBeReached) {
  const float aspect = engine::Screen::Aspect();
  EXPECT_NEAR(HalfHeight() * aspect, kHalfWidth, 1e-3f)
      << "the view must show the restaurant's walls, no less, no more";
  // The range reaches the rows a 9:16 view reaches over camBot..camTop, and no further unless the
  // view is taller than all of them.
  const float authored = 9.6f;
  if (2 * HalfHeight() <= so->CamTop() - so->CamBot() + 2 * authored) {
    EXPECT_NEAR(Low() - HalfHeight(), so->CamBot() - authored, 1e-3f);
    EXPECT_NEAR(High() + HalfHeight(), so->CamTop() + authored, 1e-3f);
  } else {
    EXPECT_FLOAT_EQ(Low(), High());
    EXPECT_NEAR(Low(), (so->CamBot() + so->CamTop()) / 2, 1e-3f);
  }

  // The first dish's spot, its unlock and level-up markers, in the opening view between the bars.
  const float opening = ctrl->Object()->Position().y;
  const DishCtrl* first = RestaurantCtrl::Instance()->MenuCtrl()->ListDish()[0].Get();
  std::vector<engine::Collider2D*> colliders;
  first->Object()->GetComponentsInChildren<engine::Collider2D>(colliders, true);
  ASSERT_FALSE(colliders.empty());
  for (const engine::Collider2D* c : colliders) {
    if (!c->Object()->CompareTag("Dish") && !c->Object()->CompareTag("Upgrade Dish")) continue;
    const engine::Rect b = c->Bounds();
    EXPECT_LE(b.y + b.height, FreeTop(opening) + 1e-3f)
        << c->Object()->PathName() << " is under the top bar at the start";
    EXPECT_GE(b.y, FreeBottom(opening) - 1e-3f) << c->Object()->PathName() << " is under the bottom bar at the start";
    EXPECT_LE(std::abs(b.Center().x) + b.width / 2, kHalfWidth + 1e-3f) << c->Object()->PathName();
  }

  // Everything the player taps, locked machines and hidden markers included.
  colliders.clear();
  RestaurantCtrl::Instance()->Object()->GetComponentsInChildren<engine::Collider2D>(colliders, true);
  int checked = 0;
  for (const engine::Collider2D* c : colliders) {
    if (!Tappable(*c->Object())) continue;
    ++checked;
    const engine::Rect b = c->Bounds();
    EXPECT_TRUE(Reachable(b.y, b.y + b.height))
        << c->Object()->PathName() << " (y " << b.y << " to " << b.y + b.height << ") never shows between the bars";
    EXPECT_LE(std::abs(b.Center().x) + b.width / 2, kHalfWidth + 1e-3f) << c->Object()->PathName();
  }
  EXPECT_GT(checked, 3);
  // Tips and investors appear at their places (about a unit across).
  std::vector<engine::Vec3> spots;
  for (const auto& spot : RestaurantCtrl::Instance()->InvestorPosition()) spots.push_back(spot.Get()->Position());
  for (const engine::Vec3& p : spots) EXPECT_TRUE(Reachable(p.y - 0.5f, p.y + 1.5f)) << "investor at y " << p.y;
}

std::string Name(const ::testing::TestParamInfo<Param>& info) {
  return std::string(std::get<0>(info.param).key) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Content, ScreenShapesTest,
                         ::testing::Combine(::testing::ValuesIn(kRestaurants), ::testing::ValuesIn(kShapes)), Name);

}  // namespace
