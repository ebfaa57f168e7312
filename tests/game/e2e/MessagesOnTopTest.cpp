// What a screen says is drawn above it, on the real game: a toast raised by a button inside a popup,
// the touch ripple of the press that raised it, and the dish panel's level-up and star effects come
// later in the frame's draw list than every picture and label of the screen they come from (its dim
// and its panel). Each press goes through the pointer, as a finger's does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "game/data/Prefs.h"
#include "game/effects/Toast.h"
#include "game/effects/TouchEffectSpawner.h"
#include "game/effects/UpgradeDishEffectSpawner.h"
#include "game/ui/UIDishInfo.h"
#include "game/ui/UpgradeDishButton.h"
#include "tests/game/ui/DrawnParts.h"
#include "tests/game/ui/PricedPopups.h"

namespace {

// The active objects under `holder` called `name` (a pool's objects in use).
std::vector<engine::SceneObject*> InUse(const engine::SceneObject* holder, std::string_view name = {}) {
  std::vector<engine::SceneObject*> objects;
  for (size_t i = 0; holder && i < holder->ChildCount(); ++i)
    if (holder->Child(i)->ActiveSelf() && (name.empty() || holder->Child(i)->Name() == name))
      objects.push_back(holder->Child(i));
  return objects;
}

std::string TextOf(const Toast* toast) { return toast && toast->Text() ? toast->Text()->GetText() : "<none>"; }

// A popup of the game and the button inside it that raises a toast.
struct PopupCase {
  const char* name;
  PopupName popup;
  const char* button;
  const char* message;
};
void PrintTo(const PopupCase& c, std::ostream* os) { *os << c.name; }

class MessagesOnTopTest : public ::testing::TestWithParam<PopupCase> {
 protected:
  void Start() {
    ASSERT_TRUE(s.Prepare()) << s.Error();
    Prefs::SetIsTutorialUpgrade(true);  // no tutorial step in the way
    ASSERT_TRUE(s.Begin());
    s.PassLoading();
  }
  ScreensWorld s;
};

TEST_P(MessagesOnTopTest, TheToastAndTheRippleOfThePressAreDrawnAboveThePopup) {
  const PopupCase& c = GetParam();
  Start();
  GemCtrl::Instance()->SetGemValue(0);
  engine::SceneObject* popup = ShowAsOpened(s, c.popup);
  ASSERT_NE(popup, nullptr);
  engine::SceneObject* button = popup->FindChild(c.button);
  ASSERT_NE(button, nullptr) << c.button;
  ASSERT_TRUE(button->ActiveInScene()) << c.button;

  s.Tap(UiTestWorld::CentreOf(button));
  const std::vector<Toast*> toasts = [&] {
    std::vector<Toast*> all;
    s.Scene().FindObjectsOfType<Toast>(all, false);
    return all;
  }();
  ASSERT_EQ(toasts.size(), 1u) << "one press, one message";
  EXPECT_EQ(TextOf(toasts[0]), c.message);

  const DrawnParts drawn(s.Scene());
  const std::vector<size_t> screen = drawn.Of(popup);
  EXPECT_TRUE(DrawnParts::Above(drawn.Of(toasts[0]->Object()), screen)) << "the toast";
  const std::vector<engine::SceneObject*> ripples = InUse(TouchEffectSpawner::Instance()->Holder());
  ASSERT_EQ(ripples.size(), 1u) << "one press, one ripple";
  EXPECT_TRUE(DrawnParts::Above(drawn.Of(ripples[0]), screen)) << "the ripple";
  // Drawn on top, they take no presses: the next press there still reaches the button.
  engine::SceneObject* hit = engine::EventSystem::Current()->Raycast(UiTestWorld::CentreOf(button));
  EXPECT_TRUE(hit && (hit == button || hit->IsDescendantOf(button))) << (hit ? hit->Name() : "nothing");
}

INSTANTIATE_TEST_SUITE_P(Popups, MessagesOnTopTest,
                         ::testing::Values(PopupCase{"Vault", PopupName::VAULT, "UnlockVaultButton", "Not Enough Gem"},
                                           PopupCase{"DetailVault", PopupName::VAULT_DETAIL, "UpgradeVaultButton",
                                                     "Not Enough Gem"},
                                           PopupCase{"Shop", PopupName::SHOP, "FreeGemButton", "Ad is not ready"},
                                           PopupCase{"Offline", PopupName::OFFLINE, "ClaimX2Button", "Ad is not ready"},
                                           PopupCase{"Boost", PopupName::TOTAL_BOOST, "BoostButton", "Ad is not ready"},
                                           PopupCase{"Investor", PopupName::INVESTOR, "TakeButton", "Ad is not ready"}),
                         [](const ::testing::TestParamInfo<PopupCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

TEST(DishEffectsOnTopTest, TheStarAndLevelUpEffectsAreDrawnAboveTheDishPanel) {
  ScreensWorld s;
  s.dinerMaxLevel = 50;  // stars at shown levels 10, 25 and 50
  ASSERT_TRUE(s.Prepare()) << s.Error();
  Prefs::SetIsTutorialUpgrade(true);
  ASSERT_TRUE(s.Begin());
  s.PassLoading();
  DishCtrl* juice = s.Dish(DishType::Orange_Juice);
  juice->SetLevel(8);  // the next level is shown 10: a star
  ASSERT_TRUE(s.TapWorld("Orange_Juice/Spot"));
  s.Idle(2);
  UIDishInfo* info = s.Scene().FindObjectOfType<UIDishInfo>();
  ASSERT_NE(info, nullptr);
  s.SetGold(1e9);

  for (std::string_view effect :
       {UpgradeDishEffectSpawner::UpStarEffect, UpgradeDishEffectSpawner::UpgradeDishEffect}) {
    SCOPED_TRACE(std::string(effect));
    s.IdleSeconds(1.1);  // the previous effect is over
    s.Tap(UiTestWorld::CentreOf(info->LevelUpButton()->Object()));
    const std::vector<engine::SceneObject*> shown = InUse(UpgradeDishEffectSpawner::Instance()->Holder(), effect);
    ASSERT_EQ(shown.size(), 1u);
    const DrawnParts drawn(s.Scene());
    EXPECT_TRUE(DrawnParts::Above(drawn.Of(shown[0]), drawn.Of(info->Object())));
  }
}

}  // namespace
