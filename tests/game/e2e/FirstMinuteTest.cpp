// The first minute of a new game on the real content: the pointer leads from "tap to play" to the
// first dish's first level-up, and a player who taps only where it points gets there; then it gives
// way to the upgrade tutorial. Tapping a locked thing says what unlocks it. Every tap goes through the
// pointer, as a finger's does.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/data/NumberFormat.h"
#include "game/data/Prefs.h"
#include "game/data/RestaurantSO.h"
#include "game/economy/VaultCtrl.h"
#include "game/effects/Toast.h"
#include "game/presentation/GuideHint.h"
#include "game/presentation/TutorialManager.h"
#include "game/ui/LockedRestaurantButton.h"
#include "game/ui/RestaurantItem.h"
#include "game/ui/VaultItem.h"
#include "tests/game/ui/PricedPopups.h"

namespace {

std::vector<std::string> ToastsShown(engine::Scene& scene) {
  std::vector<Toast*> all;
  scene.FindObjectsOfType<Toast>(all, false);
  std::vector<std::string> texts;
  for (const Toast* t : all)
    if (t->Text()) texts.push_back(t->Text()->GetText());
  return texts;
}

DishCtrl* FirstDish() {
  const RestaurantSO* r = GameManager::Instance()->RestaurantSO();
  return RestaurantCtrl::Instance()->GetDishByType(r->Dishes().front().DishType());
}

// Plays a new game tapping only where the pointer points, until `done` or `maxSeconds` of game time.
// Returns the steps in the order they were tapped.
template <class Done>
std::vector<GuideStep> FollowTheHand(ScreensWorld& s, double maxSeconds, Done done) {
  std::vector<GuideStep> tapped;
  while (s.Scene().Time() < maxSeconds && !done()) {
    const GuideHint* hint = GuideHint::Instance();
    if (hint && hint->Step() != GuideStep::NONE) {
      tapped.push_back(hint->Step());
      s.Tap(hint->PointedScreenPoint());
      s.IdleSeconds(0.6);  // a person's pause; lets a popup's clip finish
    } else {
      s.Idle(6);
    }
  }
  return tapped;
}

TEST(FirstMinuteTest, APlayerWhoTapsOnlyWhereTheHandPointsReachesTheFirstLevelUp) {
  ScreensWorld s;
  ASSERT_TRUE(s.Start()) << s.Error();  // a new game: nothing saved
  s.Idle(1);
  ASSERT_NE(GuideHint::Instance(), nullptr);

  double firstPurchase = -1.0;
  double firstLevelUp = -1.0;
  const std::vector<GuideStep> tapped = FollowTheHand(s, 600.0, [&] {
    const DishCtrl* dish = RestaurantCtrl::Instance() ? FirstDish() : nullptr;
    if (dish && dish->Level() >= 0 && firstPurchase < 0) firstPurchase = s.Scene().Time();
    if (dish && dish->Level() >= 1 && firstLevelUp < 0) firstLevelUp = s.Scene().Time();
    return firstLevelUp >= 0;
  });
  std::printf(
      "first minute led by the hand: first purchase (the first dish) at %.1f s, first level-up at %.1f s "
      "of game time\n",
      firstPurchase, firstLevelUp);
  ASSERT_GE(firstLevelUp, 0.0) << "the hand never led to the first level-up";
  const std::vector<GuideStep> expected = {GuideStep::TAP_TO_PLAY, GuideStep::OPEN, GuideStep::DISH,
                                           GuideStep::UNLOCK,      GuideStep::DISH, GuideStep::LEVEL_UP};
  EXPECT_EQ(tapped, expected);

  // Done: the hand is gone for good, and the upgrade tutorial takes over when an upgrade is affordable.
  s.IdleSeconds(0.5);
  EXPECT_EQ(GuideHint::Instance()->Step(), GuideStep::NONE);
  EXPECT_FALSE(GuideHint::Instance()->Hand()->ActiveSelf());
  s.SetGold(1e6);
  s.Idle(3);
  ASSERT_TRUE(TutorialManager::Instance()->IsShowTutorial());
  EXPECT_FALSE(GuideHint::Instance()->Hand()->ActiveSelf());
}

TEST(FirstMinuteTest, TheHandPointsOverWhatItLeadsToAndLeavesOtherRestaurantsAlone) {
  {
    ScreensWorld s;
    ASSERT_TRUE(s.Start()) << s.Error();
    s.IdleSeconds(3.2);
    const GuideHint* hint = GuideHint::Instance();
    ASSERT_EQ(hint->Step(), GuideStep::TAP_TO_PLAY);
    // The hand is drawn where it points: its fingertip (the pivot) on the point, bobbing above it.
    const engine::Vec2 tip = ScreensWorld::ScreenOfWorld(hint->Hand()->Position());
    EXPECT_NEAR(tip.x, hint->PointedScreenPoint().x, 1.0f);
    EXPECT_GE(tip.y, hint->PointedScreenPoint().y - 1.0f);
    EXPECT_LE(tip.y, hint->PointedScreenPoint().y + 40.0f);
  }
  {
    // The second restaurant (a player past the first minute): no hand at all.
    ScreensWorld s;
    ASSERT_TRUE(s.Prepare()) << s.Error();
    Prefs::SetRestaurant(1);
    ASSERT_TRUE(s.Begin());
    s.PassLoading();
    s.IdleSeconds(2);
    EXPECT_EQ(GuideHint::Instance()->Step(), GuideStep::NONE);
    EXPECT_TRUE(GuideHint::Instance()->IsDone());
  }
}

// A tap on a locked thing says what unlocks it; before, each of these taps did nothing at all.
TEST(FirstMinuteTest, TappingALockedThingSaysWhatUnlocksIt) {
  ScreensWorld s;
  ASSERT_TRUE(s.Prepare()) << s.Error();
  Prefs::SetIsTutorialUpgrade(true);
  ASSERT_TRUE(s.Begin());
  s.PassLoading();
  s.SetGold(0);
  s.IdleSeconds(0.5);

  // The second dish of the Snack Bar, locked, with no gold for it: its stand.
  const Dish& soda = GameManager::Instance()->RestaurantSO()->Dishes()[1];
  DishCtrl* locked = s.Dish(soda.DishType());
  ASSERT_NE(locked, nullptr);
  ASSERT_EQ(locked->Level(), -1);
  s.TapWorld(locked->Object()->FindChild("Spot"));
  EXPECT_EQ(ToastsShown(s.Scene()),
            std::vector<std::string>{"Unlocks for " + NumberFormat::Format(soda.UnlockPrice()) + " gold"});
  s.IdleSeconds(1.5);

  // A locked vault tile: the next one says what opens it and for how much; a later one says to wait.
  ShowAsOpened(s, PopupName::VAULT);  // the free first tiles unlocked: the next one has a price
  s.IdleSeconds(0.6);
  std::vector<VaultItem*> tiles;
  s.Scene().FindObjectsOfType<VaultItem>(tiles);
  std::vector<VaultItem*> lockedTiles;
  for (VaultItem* t : tiles)
    if (t->Vault() && t->Vault()->Level() == 0) lockedTiles.push_back(t);
  ASSERT_GE(lockedTiles.size(), 2u);
  const std::string price = NumberFormat::Format(VaultCtrl::Instance()->GetGemUnlockVault());
  s.Tap(ScreensWorld::CentreOf(lockedTiles[0]->Object()));
  EXPECT_EQ(ToastsShown(s.Scene()), std::vector<std::string>{"NEW BONUS below unlocks it for " + price + " gems"});
  s.IdleSeconds(1.5);
  s.Tap(ScreensWorld::CentreOf(lockedTiles[1]->Object()));
  EXPECT_EQ(ToastsShown(s.Scene()), std::vector<std::string>{"Unlock the earlier bonuses first"});
  s.Popups().HidePopup(PopupName::VAULT);
  s.IdleSeconds(1.5);

  // The map: the next restaurant is reached by a renovation; the one after needs that one first.
  s.Popups().ShowPopup(PopupName::MAP);
  s.IdleSeconds(0.6);
  std::vector<LockedRestaurantButton*> shades;
  s.Scene().FindObjectsOfType<LockedRestaurantButton>(shades);
  ASSERT_GE(shades.size(), 2u);
  auto itemOf = [](const LockedRestaurantButton* b) {
    const engine::SceneObject* o = b->Object();
    while (o && !o->GetComponent<RestaurantItem>()) o = o->Parent();
    return o;
  };
  const LockedRestaurantButton* next = nullptr;
  const LockedRestaurantButton* later = nullptr;
  for (const LockedRestaurantButton* b : shades) {
    const engine::SceneObject* item = itemOf(b);
    if (!item || item->Parent() != itemOf(shades[0])->Parent()) continue;
    if (item->SiblingIndex() == 1) next = b;
    if (item->SiblingIndex() == 2) later = b;
  }
  ASSERT_TRUE(next && later);
  s.Tap(ScreensWorld::CentreOf(next->Object()));
  EXPECT_EQ(ToastsShown(s.Scene()), std::vector<std::string>{"Renovate to move here"});
  s.IdleSeconds(1.5);
  const std::string secondName = itemOf(next)->GetComponent<RestaurantItem>()->RestaurantName();
  s.Tap(ScreensWorld::CentreOf(later->Object()));
  EXPECT_EQ(ToastsShown(s.Scene()), std::vector<std::string>{"Reach " + secondName + " first"});
}

}  // namespace
