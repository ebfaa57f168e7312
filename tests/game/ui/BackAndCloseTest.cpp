// Back (Escape, a phone's back, the browser's back) and a tap outside a popup's panel close every
// popup the same way, as its close button does; popups that must be answered or that run a step stay.
// On the home screen with nothing open, back asks before leaving, where the game may end itself.
// On the real content; taps go through the pointer.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Enum.h"
#include "engine/ui/EventSystem.h"
#include "game/data/Prefs.h"
#include "game/data/RestaurantSO.h"
#include "game/presentation/TouchCameraCtrl.h"
#include "game/ui/BasePopup.h"
#include "game/ui/OutsideTapCloser.h"
#include "tests/game/ui/PricedPopups.h"

namespace {

// Must be answered (the opening popup, the offline claim) or run a step (the renovation's loading).
const std::set<PopupName> kStays = {PopupName::OPEN, PopupName::OFFLINE, PopupName::LOADING_RENOVATE};

class BackAndCloseTest : public ::testing::Test {
 protected:
  void Start() {
    ASSERT_TRUE(s.Prepare()) << s.Error();
    Prefs::SetIsTutorialUpgrade(true);               // no tutorial step in the way
    Prefs::SetLevelDish(DishType::Orange_Juice, 2);  // the first dish bought: its panel opens
    ASSERT_TRUE(s.Begin());
    s.PassLoading();
    s.IdleSeconds(0.5);
  }
  bool Up(PopupName name) {
    for (const auto& p : s.Popups().ListPopupOnScene())
      if (p && p->GetName() == name) return p->Object()->ActiveInScene();
    return false;
  }
  // A point where a press lands on the popup's dim, outside its panel; false when none is found.
  bool OutsidePoint(const BasePopup* popup, engine::Vec2& at) {
    for (float y : {60.0f, 1860.0f, 200.0f, 1700.0f})
      for (float x : {60.0f, 1020.0f, 540.0f}) {
        engine::SceneObject* hit = engine::EventSystem::Current()->Raycast({x, y});
        if (hit && hit->GetComponent<OutsideTapCloser>() && hit->IsDescendantOf(popup->Object())) {
          at = {x, y};
          return true;
        }
      }
    return false;
  }
  ScreensWorld s;
};

TEST_F(BackAndCloseTest, EveryPopupWithACloseButtonClosesOnBackAndOnATapOutsideTheOthersStay) {
  Start();
  int checked = 0;
  for (const PopupModel& model : s.Popups().ListPopup()) {
    const PopupName name = model.PopupName();
    const std::string what(engine::EnumName(name));
    const bool stays = kStays.count(name) > 0;
    // Back.
    ASSERT_NE(ShowAsOpened(s, name), nullptr) << what;
    s.IdleSeconds(0.5);
    engine::Application::PressBack();
    s.IdleSeconds(0.5);
    EXPECT_EQ(Up(name), stays) << what << " after back";
    // A tap outside the panel.
    ASSERT_NE(ShowAsOpened(s, name), nullptr) << what;
    BasePopup* popup = s.Popups().ShowPopup(name);
    s.IdleSeconds(0.5);
    engine::Vec2 outside;
    const bool hasOutside = OutsidePoint(popup, outside);
    if (name != PopupName::MAP) {
      EXPECT_EQ(hasOutside, !stays) << what << ": a dim that closes it";
    }
    if (hasOutside) {
      s.Tap(outside);
      s.IdleSeconds(0.5);
      EXPECT_FALSE(Up(name)) << what << " after a tap outside";
    }
    s.Popups().HideAllPopup();
    s.IdleSeconds(0.5);
    ++checked;
  }
  EXPECT_GE(checked, 15);
}

TEST_F(BackAndCloseTest, BackClosesOnlyTheTopPopupAndADishPanelThenAsksBeforeLeaving) {
  Start();
  s.Popups().ShowPopup(PopupName::SETTING);
  s.IdleSeconds(0.3);
  s.Popups().ShowPopup(PopupName::BACKUP);
  s.IdleSeconds(0.3);
  engine::Application::PressBack();
  s.IdleSeconds(0.5);
  EXPECT_FALSE(Up(PopupName::BACKUP));
  EXPECT_TRUE(Up(PopupName::SETTING));
  EXPECT_FALSE(Up(PopupName::QUIT));
  engine::Application::PressBack();
  s.IdleSeconds(0.5);
  EXPECT_FALSE(Up(PopupName::SETTING));
  EXPECT_FALSE(Up(PopupName::QUIT)) << "one press, one screen";

  // The dish panel is not a popup, but back closes it too before it asks anything.
  s.TapWorld(s.Dish(DishType::Orange_Juice)->Object()->FindChild("Spot"));
  s.IdleSeconds(0.3);
  ASSERT_TRUE(s.Shown("UIInfoDish"));
  engine::Application::PressBack();
  s.IdleSeconds(0.3);
  EXPECT_FALSE(s.Shown("UIInfoDish"));
  EXPECT_FALSE(Up(PopupName::QUIT));

  // Nothing open: the question. "STAY" closes it; "LEAVE" asks the host to end the game.
  EXPECT_FALSE(engine::Application::TakeQuitRequest());
  engine::Application::PressBack();
  s.IdleSeconds(0.5);
  ASSERT_TRUE(Up(PopupName::QUIT));
  s.Tap(UiTestWorld::CentreOf(s.Find("StayButton")));
  s.IdleSeconds(0.5);
  EXPECT_FALSE(Up(PopupName::QUIT));
  EXPECT_FALSE(engine::Application::TakeQuitRequest());
  engine::Application::PressBack();
  s.IdleSeconds(0.5);
  ASSERT_TRUE(Up(PopupName::QUIT));
  s.Tap(UiTestWorld::CentreOf(s.Find("LeaveButton")));
  s.IdleSeconds(0.5);
  EXPECT_TRUE(engine::Application::TakeQuitRequest());
  EXPECT_FALSE(engine::Application::TakeQuitRequest()) << "taken once";
}

// A platform that cannot end the game (a web page): back on the home screen asks nothing.
class PageLikePlatform : public engine::Platform {
 public:
  bool CanQuit() const override { return false; }
};

TEST_F(BackAndCloseTest, WhereTheGameCannotEndItselfBackOnTheHomeScreenAsksNothing) {
  struct PlatformScope {
    PlatformScope() { engine::Application::SetPlatform(std::make_unique<PageLikePlatform>()); }
    ~PlatformScope() { engine::Application::SetPlatform(nullptr); }
  } page;
  Start();
  engine::Application::PressBack();
  s.IdleSeconds(0.5);
  EXPECT_FALSE(Up(PopupName::QUIT));
  s.Popups().ShowPopup(PopupName::SETTING);
  s.IdleSeconds(0.3);
  engine::Application::PressBack();
  s.IdleSeconds(0.5);
  EXPECT_FALSE(Up(PopupName::SETTING)) << "back still closes popups";
}

}  // namespace
