// The input rules on the real scene, through the pointer: nothing reaches the restaurant while the
// loading screen, a popup or a tutorial step is up; an open dish panel closes on the next release
// elsewhere without picking or moving anything, and stays on a press on a locked area; taps on a tip,
// a staff box and an investor; a touch ripple per press.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/core/BoxStaffCtrl.h"
#include "game/core/BoxStaffSpawner.h"
#include "game/core/TipCtrl.h"
#include "game/core/TipSpawner.h"
#include "game/data/Prefs.h"
#include "game/economy/InvestorCtrl.h"
#include "game/economy/InvestorSpawner.h"
#include "game/effects/SmokeEffectSpawner.h"
#include "game/effects/TouchEffectSpawner.h"
#include "game/presentation/TouchCameraCtrl.h"
#include "game/presentation/TutorialManager.h"
#include "game/ui/InvestorPopup.h"
#include "game/ui/UIDishInfo.h"
#include "tests/game/ui/ScreensWorld.h"

namespace {

int ActiveChildren(const engine::SceneObject* holder, std::string_view name = {}) {
  int n = 0;
  for (size_t i = 0; i < holder->ChildCount(); ++i)
    if (holder->Child(i)->ActiveSelf() && (name.empty() || holder->Child(i)->Name() == name)) ++n;
  return n;
}

class TouchTest : public ::testing::Test {
 protected:
  // The second restaurant of the first city (it scrolls), already opened, tutorial behind.
  void SetUp() override {
    ASSERT_TRUE(s.Prepare()) << s.Error();
    Prefs::SetRestaurant(1);
    Prefs::SetIsTutorialUpgrade(true);
    Prefs::SetIsTutorialVault(true);
    ASSERT_TRUE(s.Begin());
    ctrl = s.Scene().FindObjectOfType<TouchCameraCtrl>();
    ASSERT_NE(ctrl, nullptr);
  }
  float CameraY() const { return ctrl->Object()->Position().y; }
  // A screen point over neither the UI nor anything a tap would pick.
  engine::Vec2 FreePoint() {
    for (float y = 500; y < 1500; y += 40)
      for (float x : {540.0f, 300.0f, 780.0f}) {
        const engine::Vec2 p{x, y};
        const engine::Vec3 world = engine::Camera::Main()->ScreenToWorld(p);
        if (!engine::EventSystem::Current()->Raycast(p) && !engine::Physics2D::Raycast(world.XY())) return p;
      }
    ADD_FAILURE() << "no free point on screen";
    return {540, 600};
  }
  // A drag down the lower half of the restaurant (the view scrolls up), clear of the bottom bar.
  void DragDown() { s.Drag({540, 700}, {540, 330}); }
  engine::SceneObject* PlaceTip(engine::Vec3 at, double value) {
    engine::SceneObject* tip = TipSpawner::Instance()->Spawn(at);
    tip->SetActive(true);
    tip->GetComponent<TipCtrl>()->Tip(value);
    return tip;
  }

  ScreensWorld s;
  TouchCameraCtrl* ctrl = nullptr;
};

TEST_F(TouchTest, DraggingDoesNothingWhileTheLoadingScreenIsUpThenScrolls) {
  s.IdleSeconds(1.0);
  DragDown();
  s.Idle(30);
  EXPECT_FLOAT_EQ(CameraY(), 0.0f);
  s.PassLoading();
  DragDown();
  s.Idle(30);
  EXPECT_GT(CameraY(), 1.5f);
}

TEST_F(TouchTest, ATutorialStepOrAPopupStopsTheCamera) {
  s.PassLoading();
  TutorialManager::Instance()->SetIsShowTutorial(true);
  DragDown();
  EXPECT_FLOAT_EQ(CameraY(), 0.0f);
  TutorialManager::Instance()->SetIsShowTutorial(false);

  s.Popups().ShowPopup(PopupName::SETTING);
  s.Idle(20);
  // A drag over the popup's dim is the UI's; the camera stays.
  DragDown();
  EXPECT_FLOAT_EQ(CameraY(), 0.0f);
}

TEST_F(TouchTest, AnOpenDishPanelStaysOnALockedPressAndClosesOnTheNextReleaseElsewhere) {
  s.PassLoading();
  const auto& menu = RestaurantCtrl::Instance()->MenuCtrl()->ListDish();
  ASSERT_GE(menu.size(), 2u);
  DishCtrl* first = menu[0].Get();
  DishCtrl* second = menu[1].Get();
  for (DishCtrl* d : {first, second})
    if (d->Level() < 0) d->Unlock();
  // The kitchen row starts under the top bar; scroll it into view first, held still before the
  // release so the view does not coast on.
  s.Press({540, 700});
  for (int i = 1; i <= 8; ++i) s.MoveTo({540, 700.0f - 46.25f * static_cast<float>(i)});
  s.Idle(20);
  s.Release({540, 330});
  s.Idle(20);
  ASSERT_NEAR(CameraY(), 3.7f, 0.05f);
  const std::string firstSpot = first->Object()->Name() + "/Spot";
  const std::string secondSpot = second->Object()->Name() + "/Spot";
  UIDishInfo* info = s.Scene().FindObjectOfType<UIDishInfo>(true);

  ASSERT_TRUE(s.TapWorld(firstSpot));
  s.Idle();
  ASSERT_TRUE(info->Object()->ActiveInScene());
  const float y = CameraY();
  // A tap on the panel itself (a locked area) leaves it open.
  s.Tap(UiTestWorld::CentreOf(info->Container()->Object()));
  s.Idle();
  EXPECT_TRUE(info->Object()->ActiveInScene());
  EXPECT_TRUE(ctrl->IsShowInfo());

  // A drag elsewhere: the panel closes on the release, the camera did not move.
  const engine::Vec2 free = FreePoint();
  s.Drag(free, free - engine::Vec2{0, 300});
  EXPECT_FALSE(info->Object()->ActiveInScene());
  EXPECT_FALSE(ctrl->IsShowInfo());
  EXPECT_FLOAT_EQ(CameraY(), y);

  // A tap on another dish while a panel is open only closes it: nothing is picked.
  ASSERT_TRUE(s.TapWorld(firstSpot));
  s.Idle();
  engine::LogCapture log;
  ASSERT_TRUE(s.TapWorld(secondSpot));
  s.Idle();
  EXPECT_FALSE(info->Object()->ActiveInScene());
  EXPECT_FALSE(log.Contains("mivok - click"));
  // The next one is a tap again.
  ASSERT_TRUE(s.TapWorld(secondSpot));
  s.Idle();
  EXPECT_TRUE(info->Object()->ActiveInScene());
  EXPECT_EQ(info->Dish(), second);
}

TEST_F(TouchTest, ATapOnATipCollectsItOnce) {
  s.PassLoading();
  const engine::Vec3 at{1.5f, 1.0f, 0.0f};
  engine::SceneObject* tip = PlaceTip(at, 17);
  s.Idle();
  const double before = s.Gold();
  engine::LogCapture log;
  s.TapWorld(tip);
  s.Idle();
  EXPECT_TRUE(log.Contains("mivok - click Tip"));
  EXPECT_DOUBLE_EQ(s.Gold(), before + 17);
  EXPECT_FALSE(tip->ActiveSelf());
  s.Tap(ScreensWorld::ScreenOfWorld(at + engine::Vec3{0, 0.3f, 0}));
  s.Idle();
  EXPECT_DOUBLE_EQ(s.Gold(), before + 17);
}

TEST_F(TouchTest, ATapOnAStaffBoxUnpacksItWithSmoke) {
  s.PassLoading();
  BoxStaffCtrl* box = BoxStaffSpawner::Instance()->Spawn({-1.5f, 1.0f, 0.0f}, UpgradeEnum::STAFF, 0);
  ASSERT_NE(box, nullptr);
  s.Idle();
  s.TapWorld(box->Object());
  s.Idle();
  EXPECT_FALSE(box->Object()->ActiveSelf());
  EXPECT_GE(ActiveChildren(SmokeEffectSpawner::Instance()->Holder()), 1);
}

TEST_F(TouchTest, ATapOnAnInvestorShowsItsOffer) {
  s.PassLoading();
  engine::SceneObject* investor = InvestorSpawner::Instance()->Spawn({0.5f, -1.0f, 0.0f});
  ASSERT_NE(investor, nullptr);
  investor->SetActive(true);
  investor->GetComponent<InvestorCtrl>()->SetInvestorType(InvestorType::GEM);
  s.Idle();
  s.TapWorld(investor);
  s.Idle();
  EXPECT_FALSE(investor->ActiveSelf());
  auto* popup = s.Scene().FindObjectOfType<InvestorPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->InvestorType(), InvestorType::GEM);
}

TEST_F(TouchTest, EveryPressShowsATouchRippleForHalfASecond) {
  s.PassLoading();
  const engine::SceneObject* holder = TouchEffectSpawner::Instance()->Holder();
  s.IdleSeconds(0.6);
  ASSERT_EQ(ActiveChildren(holder), 0);
  s.Tap({300, 900});
  s.IdleSeconds(0.2);
  s.Tap(UiTestWorld::CentreOf(s.Find("GoldGemPanel")));  // over the UI too
  EXPECT_EQ(ActiveChildren(holder), 2);
  s.IdleSeconds(0.3);  // the first is 0.5 s old
  EXPECT_EQ(ActiveChildren(holder), 1);
  s.IdleSeconds(0.25);
  EXPECT_EQ(ActiveChildren(holder), 0);
}

}  // namespace
