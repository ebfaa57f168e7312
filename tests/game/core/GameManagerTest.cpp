// Start-up and renovation of the game manager, on small test restaurants without a service loop.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/data/Prefs.h"
#include "game/data/RestaurantSO.h"
#include "tests/game/GameTestWorld.h"

namespace {

// Three restaurants: "Alpha" and "Beta" in the first city, "Gamma" in the second. Each template is the
// least a restaurant may be (its controller, a seat, a rest place, a door; no menu, no pools), so only
// the manager's own rules are exercised.
class GameManagerTest : public ::testing::Test {
 protected:
  // Each restaurant is a pair of entries tied by name: the data entry "Alpha" points at the
  // template "TplAlpha", whose controller points back at "Alpha". Renaming one side means renaming
  // the other. Both menus and templates are the same for all three, so a test tells restaurants
  // apart by name.
  void SetUp() override {
    for (const char* name : {"Alpha", "Beta", "Gamma"}) {
      ASSERT_TRUE(
          w.Load("template", std::string("Tpl") + name,
                 std::string(R"({"name": "Root", "components": [{"class": "RestaurantCtrl", "restaurantSO": ")") +
                     name + R"("}], "children": [{"name": "Floor"},
                             {"name": "Seats", "components": [{"class": "ListSeatPositionCtrl"}],
                              "children": [{"name": "Seat", "components": [{"class": "SeatPositionCtrl"}]}]},
                             {"name": "FreeCheffPosition", "children": [{"name": "Rest"}]},
                             {"name": "CustomerSpawnPosition", "children": [{"name": "Door"}]}]})"));
      ASSERT_TRUE(w.Load("data", name,
                         std::string(R"({"class": "RestaurantSO", "restaurantName": ")") + name +
                             R"(", "template": "Tpl)" + name + R"(", "dishMaxLevel": 10,
                             "dishes": [{"dishType": "Soda"}, {"dishType": "Hot_Dog"}]})"));
    }
    // The order here gives the saved numbers their meaning, counted from 0: city 0 with restaurant
    // 1 is Beta, and city 1 with restaurant 0 is Gamma.
    ASSERT_TRUE(w.Load("data", "Cities", R"({"class": "CitySO", "cities": [
        {"cityName": "One", "restaurants": ["Alpha", "Beta"]},
        {"cityName": "Two", "restaurants": ["Gamma"]}]})"));
    // The scene holds the manager alone, so a restaurant found after the start was built by the
    // manager.
    ASSERT_TRUE(w.Load("scene", "Game", R"({"objects": [
        {"name": "GameManager", "components": [{"class": "GameManager", "citySO": "Cities"}]}]})"));
    ASSERT_TRUE(w.Finish()) << w.Error();
    // Subscribed before a test starts its scene, because the signal is raised during start-up and
    // a later subscriber would miss it.
    connection = GameManager::OnCreateRestaurantDone.Subscribe([this] { ++created; });
  }
  // The signal belongs to the class and outlives this fixture, while the handler holds a pointer
  // to the fixture. It has to be cut before the fixture goes.
  void TearDown() override { connection.Disconnect(); }

  // Dereferences the instance without a check, so call it only after the scene has started.
  GameManager& Manager() { return *GameManager::Instance(); }

  GameTestWorld w;
  engine::Connection connection;
  int created = 0;
};

TEST_F(GameManagerTest, FirstLaunchBuildsFirstRestaurantSavesItsNameAndRaisesDone) {
  // Set before the start, so that a reset done by the first launch would show.
  Prefs::SetGold(123);
  ASSERT_TRUE(w.StartScene("Game"));
  ASSERT_NE(GameManager::Instance(), nullptr);
  EXPECT_EQ(Manager().RestaurantSO()->Name(), "Alpha");
  EXPECT_EQ(Manager().RestaurantSOAfter()->Name(), "Beta");
  ASSERT_NE(Manager().Restaurant(), nullptr);
  EXPECT_EQ(Manager().Restaurant()->Name(), "Alpha");
  EXPECT_EQ(Prefs::RestaurantName(), "Alpha");
  EXPECT_EQ(created, 1);
  EXPECT_EQ(Prefs::Gold(), 123);  // a first launch keeps the gold
}

TEST_F(GameManagerTest, SecondLaunchInTheSameRestaurantDoesNotRaiseDone) {
  ASSERT_TRUE(w.StartScene("Game"));
  w.Restart();
  // The first launch raised the signal once. Clearing the count leaves only what the second launch
  // does.
  created = 0;
  ASSERT_TRUE(w.StartScene("Game"));
  EXPECT_EQ(Manager().RestaurantSO()->Name(), "Alpha");
  EXPECT_EQ(created, 0);
}

TEST_F(GameManagerTest, SavedIndexPointingAtNoEntryFallsBackToFirstRestaurantWithALogLine) {
  // Only cities 0 and 1 exist, so neither number can be used.
  Prefs::SetCity(7);
  Prefs::SetRestaurant(3);
  engine::LogCapture log;
  ASSERT_TRUE(w.StartScene("Game"));
  EXPECT_EQ(Manager().RestaurantSO()->Name(), "Alpha");
  // The fallback also corrects the saved numbers, so the next launch finds a valid place.
  EXPECT_EQ(Prefs::City(), 0);
  EXPECT_EQ(Prefs::Restaurant(), 0);
  EXPECT_TRUE(log.Contains("falling back to the first restaurant"));
}

TEST_F(GameManagerTest, RenovateResetsAdvancesAndRebuildsAtHalfAndOneSecond) {
  ASSERT_TRUE(w.StartScene("Game"));
  Prefs::SetLevelDish(DishType::Soda, 5);
  Prefs::SetLevelDish(DishType::Pizza, 3);  // not on this menu: untouched
  Prefs::SetStaffSpeed(2.2f);
  // A reference that turns false when its object is destroyed, which lets the test watch the old
  // restaurant go without holding a dangling pointer.
  engine::ObjectRef old = Manager().Restaurant();
  created = 0;

  // The saved values change inside this call, so they are checked before a frame runs. The scene
  // itself follows later.
  Manager().Renovate();
  EXPECT_EQ(Prefs::Restaurant(), 1);
  EXPECT_EQ(Prefs::City(), 0);
  EXPECT_EQ(Prefs::GetLeveDish(DishType::Soda), -1);
  EXPECT_EQ(Prefs::GetLeveDish(DishType::Hot_Dog), -1);
  EXPECT_EQ(Prefs::GetLeveDish(DishType::Pizza), 3);
  EXPECT_FLOAT_EQ(Prefs::StaffSpeed(), 1.2f);
  EXPECT_FLOAT_EQ(Prefs::ChefSpeed(), 1.2f);
  EXPECT_FLOAT_EQ(Prefs::CustomerSpeed(), 1.2f);

  // The three waits bracket both steps: at 0.45 s the old restaurant still stands, at 0.55 s it is
  // gone with nothing announced yet, and at 1.05 s the new one is up.
  w.RunSeconds(0.45);
  EXPECT_TRUE(old);
  w.RunSeconds(0.1);  // 0.55 s
  EXPECT_FALSE(old);
  EXPECT_EQ(created, 0);
  w.RunSeconds(0.5);  // 1.05 s
  ASSERT_NE(Manager().Restaurant(), nullptr);
  EXPECT_EQ(Manager().Restaurant()->Name(), "Beta");
  EXPECT_EQ(Manager().RestaurantSOAfter(), nullptr);  // last of its city
  EXPECT_EQ(Prefs::RestaurantName(), "Beta");
  EXPECT_EQ(created, 1);
}

TEST_F(GameManagerTest, RenovateFromLastRestaurantOfACityGoesToTheNextCityButNeverPastTheLast) {
  // Restaurant 1 of city 0 is Beta, the last of its city, so the next step has to change the city
  // and start again at restaurant 0.
  Prefs::SetRestaurant(1);
  ASSERT_TRUE(w.StartScene("Game"));
  Manager().Renovate();
  EXPECT_EQ(Prefs::City(), 1);
  EXPECT_EQ(Prefs::Restaurant(), 0);
  w.RunSeconds(1.1);
  EXPECT_EQ(Manager().RestaurantSO()->Name(), "Gamma");

  // Capturing starts after the first renovation, so the line looked for below can only come from
  // the second.
  engine::LogCapture log;
  Manager().Renovate();  // the last restaurant of the last city: nothing changes
  EXPECT_EQ(Prefs::City(), 1);
  EXPECT_EQ(Prefs::Restaurant(), 0);
  // Waits past the one-second rebuild again, so a rebuild started by mistake would have had time
  // to show.
  w.RunSeconds(1.1);
  EXPECT_EQ(Manager().RestaurantSO()->Name(), "Gamma");
  EXPECT_TRUE(log.Contains("last restaurant of the last city"));
}

}  // namespace
