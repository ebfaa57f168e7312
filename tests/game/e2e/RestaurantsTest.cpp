// Every restaurant of the real content, run headless in the real game scene: each place a character walks
// to lies on a free cell of the path grid and can be reached from the doors (a place inside an obstacle
// would make the character stop beside it, a sealed-off place would leave it standing for good); a
// fresh restaurant with its first dish earns gold; with every upgrade bought, all staff get their own
// rest place and every customer a seat.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/pathfinding/GridSearch.h"
#include "engine/pathfinding/PathGrid.h"
#include "game/core/BaseStaff.h"
#include "game/core/CookingPositionCtrl.h"
#include "game/core/CustomerCtrl.h"
#include "game/core/FoodPositionCtrl.h"
#include "game/core/GameManager.h"
#include "game/core/ListFoodPositionCtrl.h"
#include "game/core/ListSeatPositionCtrl.h"
#include "game/core/PositionCooking.h"
#include "game/core/RestaurantCtrl.h"
#include "game/core/SeatPositionCtrl.h"
#include "game/data/CitySO.h"
#include "game/data/Prefs.h"
#include "game/data/RestaurantSO.h"
#include "game/data/UpgradeSO.h"
#include "game/economy/DishCtrl.h"
#include "game/economy/GoldCtrl.h"
#include "game/economy/MenuCtrl.h"
#include "game/presentation/TapToPlayButton.h"
#include "game/ui/OpenButton.h"
#include "tests/game/GameTestWorld.h"

namespace {

struct Case {
  int city;
  int restaurant;
  const char* key;
};

std::string CaseName(const ::testing::TestParamInfo<Case>& info) { return info.param.key; }
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.key << " (city " << c.city << ", restaurant " << c.restaurant << ")";
}

class RestaurantsTest : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(w.LoadFolder("content")) << w.Error();
    ASSERT_TRUE(w.Finish()) << w.Error();
    const CitySO* cities = w.assets.Find<CitySO>("Cities");
    ASSERT_NE(cities, nullptr);
    so = cities->GetRestaurant(GetParam().city, GetParam().restaurant);
    ASSERT_NE(so, nullptr);
    ASSERT_EQ(so->Name(), GetParam().key);
    Prefs::SetCity(GetParam().city);
    Prefs::SetRestaurant(GetParam().restaurant);
  }

  // The scene, past its first frames (restaurant built, grid scanned, first staff hired).
  void Start() {
    ASSERT_TRUE(w.StartScene("Game"));
    w.Run(3);
    ASSERT_NE(RestaurantCtrl::Instance(), nullptr);
    ASSERT_EQ(RestaurantCtrl::Instance()->RestaurantSO(), so);
  }
  // What the loading screen and a first opening do: the tap, the restaurant recorded as opened, its
  // open button.
  void Open() {
    TapToPlayButton::OnLoadingDone.Raise();
    Prefs::OpenRestaurant(so->Name());
    OpenButton::OnOpenRestaurant.Raise();
  }
  void BuyEveryUpgrade() {
    const auto& list = so->Upgrade()->Upgrades();
    for (size_t i = 0; i < list.size(); ++i) Prefs::SetUpgrade(list[i]->Title() + std::to_string(i), true);
  }

  RestaurantCtrl& R() { return *RestaurantCtrl::Instance(); }

  GameTestWorld w;
  const RestaurantSO* so = nullptr;
};

struct Place {
  std::string what;
  engine::Vec3 at;
};

void AddChildren(std::vector<Place>& out, const engine::SceneObject* parent, const std::string& what) {
  if (!parent) return;
  for (size_t i = 0; i < parent->ChildCount(); ++i)
    out.push_back({what + " " + parent->Child(i)->Name(), parent->Child(i)->Position()});
}

// Every point a character is sent to in this restaurant.
std::vector<Place> Destinations(RestaurantCtrl& r) {
  std::vector<Place> out;
  for (const auto& ref : r.ListSeatPositionCtrl()->ListSeat()) {
    const SeatPositionCtrl* seat = ref.Get();
    const std::string name = seat->Object()->Parent()->Name() + "/" + seat->Object()->Name();
    out.push_back({"customer seat " + name, seat->CustomerPosition()->Position()});
    out.push_back({"staff at seat " + name, seat->StaffPosition()->Position()});
  }
  if (r.ListFoodPositionCtrl())
    for (const auto& ref : r.ListFoodPositionCtrl()->FoodPosition()) {
      const FoodPositionCtrl* counter = ref.Get();
      out.push_back({"chef side of " + counter->Object()->Name(), counter->ChefPosition()->Position()});
      out.push_back({"order side of " + counter->Object()->Name(), counter->OrderPosition()->Position()});
    }
  for (const auto& ref : r.MenuCtrl()->ListDish()) {
    const DishCtrl* dish = ref.Get();
    const engine::SceneObject* machines = dish->CookingPositionCtrl()->Position();
    for (size_t i = 0; i < machines->ChildCount(); ++i) {
      const PositionCooking* machine = machines->Child(i)->GetComponent<PositionCooking>();
      out.push_back({"cook at " + dish->Object()->Name() + " " + machines->Child(i)->Name(),
                     machine->StaffPosition()->Position()});
    }
  }
  AddChildren(out, r.FreeCheffPosition(), "chef rest place");
  AddChildren(out, r.FreeOrderPosition(), "waiter rest place");
  for (const auto& spot : r.InvestorPosition())
    out.push_back({"investor " + spot.Get()->Name(), spot.Get()->Position()});
  for (const auto& door : r.CustomerSpawnPosition())
    out.push_back({"door " + door.Get()->Name(), door.Get()->Position()});
  for (const CharPosition& path : r.CharPos())
    for (const auto& end : path.Transforms()) out.push_back({"street end " + end.Get()->Name(), end.Get()->Position()});
  return out;
}

TEST_P(RestaurantsTest, EveryPlaceLiesOnAFreeCellReachableFromTheDoor) {
  Start();
  const engine::PathGrid* grid = engine::PathGrid::Find(w.Scene());
  ASSERT_NE(grid, nullptr);
  ASSERT_TRUE(grid->Scanned());
  const engine::GridView view = grid->View();
  ASSERT_FALSE(R().CustomerSpawnPosition().empty());
  const engine::Vec3 door = R().CustomerSpawnPosition()[0].Get()->Position();

  engine::GridSearch search;
  std::vector<engine::Vec3> path;
  for (const Place& p : Destinations(R())) {
    int cx = 0, cy = 0;
    view.CellOf(p.at.XY(), cx, cy);
    EXPECT_TRUE(view.Walkable(cx, cy)) << p.what << " at (" << p.at.x << ", " << p.at.y
                                       << ") is off the grid or too close to an obstacle";
    ASSERT_TRUE(search.FindPath(view, door.XY(), p.at.XY(), path)) << p.what << " cannot be reached from the door";
    EXPECT_LT(engine::Vec2::Distance(path.back().XY(), p.at.XY()), 1e-4f) << p.what;
  }
}

TEST_P(RestaurantsTest, PassersByEndsLieOutsideTheScreenOnTheSidewalk) {
  Start();
  ASSERT_GE(R().CharPos().size(), 2u);
  for (const CharPosition& path : R().CharPos()) {
    ASSERT_GE(path.Transforms().size(), 2u);
    const engine::Vec3 a = path.Transforms()[0].Get()->Position();
    const engine::Vec3 b = path.Transforms()[1].Get()->Position();
    // A character is about 0.9 wide; the screen shows x from -5.4 to 5.4.
    EXPECT_GT(std::abs(a.x), 5.9f);
    EXPECT_GT(std::abs(b.x), 5.9f);
    EXPECT_LT(a.x * b.x, 0.0f) << "a path runs across the street";
    EXPECT_LT(a.y, -5.6f) << "a path runs outside, below the front wall";
  }
}

// The camera opens a restaurant at (0, 0) and shows 10.8 x 19.2 units on 9:16; it scrolls between camBot
// and camTop. A new player has to find the first dish without scrolling, below the gold and gem bar
// (its background reaches 170 px down the 1920 px reference screen: 1.7 units).
TEST_P(RestaurantsTest, TheFirstDishIsInTheOpeningViewAndEveryPlaceWithinTheScroll) {
  Start();
  constexpr float kHalfWidth = 5.4f, kHalfHeight = 9.6f, kTopBar = 1.7f;
  const DishCtrl* first = R().MenuCtrl()->ListDish()[0].Get();
  // Tops of the drawings above their objects' positions: markers about 0.7, a machine 1.9.
  for (const char* part : {"Spot", "Unlock", "Upgrade"}) {
    const engine::SceneObject* o = first->Object()->FindChild(part);
    ASSERT_NE(o, nullptr) << part;
    EXPECT_LT(o->Position().y + 0.7f, kHalfHeight - kTopBar) << part << " of the first dish is under the top bar";
  }
  const engine::SceneObject* machines = first->CookingPositionCtrl()->Position();
  for (size_t i = 0; i < machines->ChildCount(); ++i)
    EXPECT_LT(machines->Child(i)->Position().y + 1.9f, kHalfHeight - kTopBar)
        << "machine " << i << " of the first dish is under the top bar";

  for (const Place& p : Destinations(R())) {
    if (p.what.rfind("street end", 0) == 0) continue;
    EXPECT_LE(std::abs(p.at.x), kHalfWidth - 0.3f) << p.what;
    EXPECT_GE(p.at.y, so->CamBot() - kHalfHeight + 0.3f) << p.what;
    EXPECT_LE(p.at.y + 1.4f, so->CamTop() + kHalfHeight) << p.what << ": a character there is cut by the top";
  }
}

TEST_P(RestaurantsTest, FreshRestaurantWithItsFirstDishEarnsGoldInThreeMinutes) {
  Start();
  Open();
  DishCtrl* first = R().MenuCtrl()->ListDish()[0].Get();
  ASSERT_LE(first->UnlockPrice(), GoldCtrl::Instance()->Value()) << "the first dish is not affordable at start";
  GoldCtrl::Instance()->GoldValueChange(-first->UnlockPrice());
  first->Unlock();
  const double before = GoldCtrl::Instance()->Value();
  const double portion = first->GetPrice();

  w.RunSeconds(180.0);

  // One customer at a time comes, orders one or two portions and leaves: a couple of dozen seconds each.
  EXPECT_GE(GoldCtrl::Instance()->Value() - before, 5 * portion)
      << "gold " << before << " -> " << GoldCtrl::Instance()->Value() << ", portion " << portion;
}

TEST_P(RestaurantsTest, WithEveryUpgradeBoughtStaffHaveTheirOwnRestPlacesAndCustomersTheirSeats) {
  BuyEveryUpgrade();
  for (const Dish& d : so->Dishes()) Prefs::SetLevelDish(d.DishType(), 0);
  engine::LogCapture log;
  Start();
  w.RunSeconds(1.5);  // the bought upgrades are replayed after half a second: staff are hired at once
  Open();
  const double before = GoldCtrl::Instance()->Value();
  w.RunSeconds(60.0);

  EXPECT_FALSE(log.Contains("no rest place")) << "a staff member was hired without a rest place of its own";
  EXPECT_FALSE(log.Contains("no free seat"));
  std::vector<BaseStaff*> staff;
  w.Scene().FindObjectsOfType<BaseStaff>(staff, false);
  std::set<const engine::SceneObject*> places;
  for (const BaseStaff* s : staff) places.insert(s->FreePosition());
  EXPECT_EQ(places.size(), staff.size()) << "two staff members share a rest place";
  const int expected = so->StaffType() == StaffType::TWO ? R().CountChef() + R().CountOrder() : R().CountStaff();
  EXPECT_EQ(static_cast<int>(staff.size()), expected);
  // Every customer in circulation holds a seat from the door until it pays (one walking out holds none).
  int taken = 0;
  for (const auto& seat : R().ListSeatPositionCtrl()->ListSeat()) taken += seat.Get()->Status() == Status::USE;
  EXPECT_EQ(taken, R().CountCustomer());
  EXPECT_EQ(
      R().CountCustomer(), 1 + [&] {
        int sum = 0;
        for (const auto& u : so->Upgrade()->Upgrades())
          sum += u->UpgradeEnum() == UpgradeEnum::CUSTOMER ? u->Value() : 0;
        return sum;
      }());
  EXPECT_GT(GoldCtrl::Instance()->Value(), before);
}

INSTANTIATE_TEST_SUITE_P(Content, RestaurantsTest,
                         ::testing::Values(Case{0, 0, "SnackBar"}, Case{0, 1, "Diner"}, Case{0, 2, "Cafe"},
                                           Case{0, 3, "BurgerJoint"}, Case{0, 4, "Pizzeria"},
                                           Case{1, 0, "SeasideGrill"}, Case{1, 1, "NoodleHouse"},
                                           Case{1, 2, "RooftopBistro"}),
                         CaseName);

}  // namespace
