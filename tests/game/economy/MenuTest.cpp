// The menu: dish controllers made from the template, lookups, the random draw and the whole-menu
// answers.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/RestaurantSO.h"
#include "tests/game/economy/EconomyWorld.h"

namespace {

// Runs the menu of a started Diner, whose three dishes are still locked after the first frame. The
// tests rebuild the menu, reapply definitions to it, look dishes up and draw them at random. Two
// views have to agree: the list of controllers the menu keeps, and the children of its container
// object in the scene. Several tests therefore compare both after a change.
class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(e.Start()) << e.Error();
    e.Frames(1);
  }
  std::vector<std::string> ListNames() {
    std::vector<std::string> names;
    for (const auto& d : e.Menu().ListDish()) names.push_back(d->Object()->Name());
    return names;
  }

  EconomyWorld e;
};

TEST_F(MenuTest, CreateMenuCopiesTheTemplateOncePerDishNamedAfterItsTypeInMenuOrder) {
  MenuCtrl& menu = e.Menu();
  ASSERT_NE(menu.Template(), nullptr);
  EXPECT_FALSE(menu.Template()->Object()->ActiveSelf());  // the template is deactivated when found
  EXPECT_EQ(ListNames(), (std::vector<std::string>{"Soda", "Fries", "Pizza"}));
  engine::SceneObject* container = menu.Object()->Child(1);
  ASSERT_EQ(container->ChildCount(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(container->Child(i), menu.ListDish()[i]->Object());
    EXPECT_TRUE(container->Child(i)->ActiveInScene());
  }
  DishCtrl* soda = e.Dish(DishType::Soda);
  EXPECT_EQ(soda->UnlockPrice(), 20.0);
  EXPECT_FLOAT_EQ(soda->CookingTime(), 4.0f);
  EXPECT_EQ(soda->Object()->FindChild("Sprite")->GetComponent<engine::SpriteRenderer>()->GetSprite(),
            soda->DishSprite());
  // Every machine spot shows the dish's machine picture.
  engine::SceneObject* spots = soda->CookingPositionCtrl()->Position();
  ASSERT_EQ(spots->ChildCount(), 3u);
  EXPECT_EQ(spots->Child(2)->GetComponent<engine::SpriteRenderer>()->GetSprite(),
            e.w.assets.Find<engine::Sprite>("SodaMachine"));
}

TEST_F(MenuTest, CreateMenuAgainReplacesTheDishesAndLoadListDishSkipsTheTemplate) {
  MenuCtrl& menu = e.Menu();
  // Copies the first two definitions, Soda and Fries, so that a leftover Pizza would reveal that
  // the old dishes were not replaced.
  const std::vector<::Dish> two(RestaurantCtrl::Instance()->RestaurantSO()->Dishes().begin(),
                                RestaurantCtrl::Instance()->RestaurantSO()->Dishes().begin() + 2);
  menu.CreateMenu(two, 1);
  EXPECT_EQ(ListNames(), (std::vector<std::string>{"Soda", "Fries"}));
  EXPECT_EQ(menu.Object()->Child(1)->ChildCount(), 2u);
  menu.LoadListDish();
  EXPECT_EQ(ListNames(), (std::vector<std::string>{"Soda", "Fries"}));
  menu.DestroyAllChild();
  EXPECT_EQ(menu.Object()->Child(1)->ChildCount(), 0u);
  // Destroying the children empties the container; the controller list is read only after this
  // reload, which rebuilds it from what is left in the scene.
  menu.ReLoadComponents();
  EXPECT_TRUE(menu.ListDish().empty());
  EXPECT_TRUE(menu.IsAllDishMaxLevel());  // an empty menu is finished
  EXPECT_EQ(menu.GetRandomDish(), nullptr);
}

TEST_F(MenuTest, SetMenuReappliesTheDefinitionsToTheExistingControllers) {
  MenuCtrl& menu = e.Menu();
  DishCtrl* soda = e.Dish(DishType::Soda);
  soda->Unlock();
  soda->Upgrade();
  std::vector<::Dish> dishes = RestaurantCtrl::Instance()->RestaurantSO()->Dishes();
  dishes[0].SetPrice(40);
  menu.SetMenu(dishes, 3);
  EXPECT_EQ(soda->Level(), -1);  // set back to the definition, locked
  // The new price of 40 is doubled by the permanent factor of 2 that applies even with no timed
  // boost.
  EXPECT_EQ(soda->GetPrice(), 80.0);
  EXPECT_EQ(soda->CookingPositionCtrl()->Position()->ChildCount(), 3u);  // re-skinned, not added
  // A definition shorter than the menu leaves the extra controllers alone.
  dishes.resize(1);
  // Pizza is third in the menu, beyond the single definition left. Its level of 0 must survive,
  // whereas a reapplied definition would lock it again at -1.
  e.Dish(DishType::Pizza)->Unlock();
  menu.SetMenu(dishes, 3);
  EXPECT_EQ(e.Dish(DishType::Pizza)->Level(), 0);
}

TEST_F(MenuTest, GetDishByTypeFindsTheControllerOrNone) {
  EXPECT_EQ(e.Menu().GetDishByType(DishType::Fries)->Object()->Name(), "Fries");
  EXPECT_EQ(e.Menu().GetDishByType(DishType::Burger), nullptr);
}

TEST_F(MenuTest, RandomDishIsDrawnAmongUnlockedOnesAndIsTheFirstWhenNoneIs) {
  MenuCtrl& menu = e.Menu();
  // With no dish unlocked the draw falls back to the first in the list, even though it is locked.
  // Once Pizza is unlocked, Soda drops out of the draw.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(menu.GetRandomDish(), e.Dish(DishType::Soda));
  e.Dish(DishType::Pizza)->Unlock();
  for (int i = 0; i < 20; ++i) EXPECT_EQ(menu.GetRandomDish(), e.Dish(DishType::Pizza));
  e.Dish(DishType::Fries)->Unlock();
  std::map<std::string, int> seen;
  // A fixed seed makes the counts repeatable. An even draw gives each of the two unlocked dishes
  // about 200 of the 400, so the bound of 150 leaves room for chance but catches a lopsided draw.
  engine::Random::Seed(7);
  for (int i = 0; i < 400; ++i) ++seen[menu.GetRandomDish()->Object()->Name()];
  EXPECT_EQ(seen.count("Soda"), 0u);
  EXPECT_GT(seen["Fries"], 150);
  EXPECT_GT(seen["Pizza"], 150);
}

TEST_F(MenuTest, AllDishMaxLevelOnlyOnceEveryDishIsAtItsMaximum) {
  MenuCtrl& menu = e.Menu();
  EXPECT_FALSE(menu.IsAllDishMaxLevel());
  for (const auto& d : menu.ListDish()) {
    d->Unlock();
    while (!d->IsMaxLevel()) d->Upgrade();
  }
  // Levels count from 0 once a dish is unlocked, so a maximum of 60 is reached at level 59.
  EXPECT_EQ(e.Dish(DishType::Soda)->Level(), 59);
  EXPECT_TRUE(menu.IsAllDishMaxLevel());
}

}  // namespace
