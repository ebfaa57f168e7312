// The set-up half of the restaurant controller on small templates: what its loaders find, also when
// the content names a part itself.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/physics/Collider2D.h"
#include "game/core/EnvironmentCtrl.h"
#include "game/core/GameManager.h"
#include "game/core/RestaurantCtrl.h"
#include "game/economy/DishCtrl.h"
#include "game/economy/MenuCtrl.h"
#include "tests/game/GameTestWorld.h"

namespace {

// One restaurant with a menu of two dishes and two decoration colliders; `rootFields` is spliced into
// the controller's component, so a case can name parts in the content.
bool LoadRestaurant(GameTestWorld& w, const std::string& rootFields) {
  return w.Load("template", "TplSolo",
                R"({"name": "Root", "components": [{"class": "RestaurantCtrl", "restaurantSO": "Solo")" + rootFields +
                    R"(}], "children": [
                    {"name": "Menu", "components": [{"class": "MenuCtrl"}], "children": [
                      {"name": "Template", "children": [{"name": "Dish", "components": [{"class": "DishCtrl"}]}]},
                      {"name": "Container"}]},
                    {"name": "Environments", "components": [{"class": "EnvironmentCtrl"}], "children": [
                      {"name": "Wall", "components": [{"class": "BoxCollider2D", "size": [2, 0.2]}]},
                      {"name": "Plant", "components": [{"class": "BoxCollider2D", "size": [0.5, 0.5]}]}]},
                    {"name": "Seats", "components": [{"class": "ListSeatPositionCtrl"}],
                     "children": [{"name": "Seat", "components": [{"class": "SeatPositionCtrl"}]}]},
                    {"name": "FreeCheffPosition", "children": [{"name": "Rest"}]},
                    {"name": "CustomerSpawnPosition", "children": [{"name": "Door"}]}]})") &&
         w.Load("data", "Solo",
                R"({"class": "RestaurantSO", "restaurantName": "Solo", "template": "TplSolo", "dishMaxLevel": 1,
                    "dishes": [{"dishType": "Soda"}, {"dishType": "Fries"}]})") &&
         w.Load("data", "Cities", R"({"class": "CitySO", "cities": [{"cityName": "One", "restaurants": ["Solo"]}]})") &&
         w.Load(
             "scene", "Game",
             R"({"objects": [{"name": "GameManager", "components": [{"class": "GameManager", "citySO": "Cities"}]}]})") &&
         w.Finish();
}

// How a case names the restaurant's parts: `rootFields` is spliced into the controller's component.
struct Naming {
  const char* name;
  const char* rootFields;
};

// Starts a fresh game on the restaurant of each naming in turn and hands its controller to `check`.
template <class Check>
void ForEachNaming(std::initializer_list<Naming> namings, Check check) {
  for (const Naming& n : namings) {
    SCOPED_TRACE(n.name);
    GameTestWorld w;
    ASSERT_TRUE(LoadRestaurant(w, n.rootFields)) << w.Error();
    ASSERT_TRUE(w.StartScene("Game"));
    RestaurantCtrl* restaurant = RestaurantCtrl::Instance();
    ASSERT_NE(restaurant, nullptr);
    check(w, *restaurant);
  }
}

TEST(RestaurantSetUpTest, DecorationCollidersAreFoundAndSwitchedOffBeforeTheFirstFrameHoweverTheyAreNamed) {
  ForEachNaming({{"found by name", ""}, {"named in the content", R"(, "environmentCtrl": "Environments")"}},
                [](GameTestWorld& w, RestaurantCtrl& restaurant) {
                  ASSERT_NE(restaurant.EnvironmentCtrl(), nullptr);
                  const auto& colliders = restaurant.EnvironmentCtrl()->Collider2Ds();
                  ASSERT_EQ(colliders.size(), 2u);
                  EXPECT_TRUE(colliders[0]->Enabled());  // on while the path grid is scanned
                  w.Run(1);
                  for (const auto& collider : colliders) EXPECT_FALSE(collider->Enabled());
                });
}

TEST(RestaurantSetUpTest, TheMenuIsBuiltFromTheDefinitionAlsoWhenTheContentNamesIt) {
  ForEachNaming({{"found in the tree", ""}, {"named in the content", R"(, "menuCtrl": "Menu")"}},
                [](GameTestWorld&, RestaurantCtrl& restaurant) {
                  ASSERT_NE(restaurant.MenuCtrl(), nullptr);
                  EXPECT_EQ(restaurant.MenuCtrl()->Object()->Name(), "Menu");
                  ASSERT_EQ(restaurant.MenuCtrl()->ListDish().size(), 2u);
                  EXPECT_EQ(restaurant.MenuCtrl()->ListDish()[1]->DishType(), DishType::Fries);
                  EXPECT_NE(restaurant.GetDishByType(DishType::Soda), nullptr);
                });
}

}  // namespace
