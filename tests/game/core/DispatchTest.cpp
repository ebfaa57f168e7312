// The service half of the restaurant controller: who is sent, what is cooked first, hiring and the
// customers in circulation.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/core/BoxStaffCtrl.h"
#include "game/core/ChefStaffCtrl.h"
#include "game/core/OrderPool.h"
#include "game/core/StaffCtrl.h"
#include "game/data/RestaurantSO.h"
#include "game/economy/DishCtrl.h"
#include "game/economy/UpgradeCtrl.h"
#include "tests/game/core/SimulationWorld.h"

namespace {

class DispatchTest : public ::testing::Test {
 protected:
  // Builds the restaurant and runs its first frame (the first staff are hired there).
  void Start(int restaurant = 0) {
    s.restaurant = restaurant;
    ASSERT_TRUE(s.Start()) << s.Error();
    s.Frames(1);
  }
  BaseStaff* Hire(UpgradeEnum kind) {
    const size_t before = s.Staff().size();
    s.Restaurant().SpawnStaffByUpgradeEnum(kind);
    const auto staff = s.Staff();
    return staff.size() > before ? staff.back() : nullptr;
  }
  SimulationWorld s;
};

TEST_F(DispatchTest, LoadersFindEveryPlaceOfTheTemplate) {
  Start(1);
  RestaurantCtrl& r = s.Restaurant();
  EXPECT_EQ(r.MenuCtrl()->ListDish().size(), 2u);
  EXPECT_EQ(r.ListSeatPositionCtrl()->ListSeat().size(), 8u);
  EXPECT_EQ(r.ListFoodPositionCtrl()->FoodPosition().size(), 2u);
  EXPECT_EQ(r.FreeCheffPosition()->Name(), "FreeCheffPosition");
  EXPECT_EQ(r.FreeOrderPosition()->Name(), "FreeOrderPosition");
  EXPECT_EQ(r.InvestorPosition().size(), 1u);
  ASSERT_EQ(r.CustomerSpawnPosition().size(), 2u);
  EXPECT_EQ(r.CustomerSpawnPosition()[1]->Name(), "C2");
  ASSERT_EQ(r.CharPos().size(), 1u);
  ASSERT_EQ(r.CharPos()[0].Transforms().size(), 2u);
  EXPECT_EQ(r.CharPos()[0].Transforms()[0]->Name(), "West");
  // The decoration colliders were on for the grid scan and are off from the first frame on.
  ASSERT_EQ(r.EnvironmentCtrl()->Collider2Ds().size(), 1u);
  EXPECT_FALSE(r.EnvironmentCtrl()->Collider2Ds()[0]->Enabled());
  // Two-kind: one chef (the boss) and one order taker at the first rest place of their kind.
  ASSERT_EQ(r.ChefStaffs().size(), 1u);
  ASSERT_EQ(r.OrderStaffs().size(), 1u);
  EXPECT_EQ(r.ChefStaffs()[0]->FreePosition(), r.FreeCheffPosition()->Child(0));
  EXPECT_EQ(r.OrderStaffs()[0]->FreePosition(), r.FreeOrderPosition()->Child(0));
  EXPECT_EQ(r.CountChef(), 1);
  EXPECT_EQ(r.CountOrder(), 1);
  EXPECT_EQ(r.CountStaff(), 0);
}

TEST_F(DispatchTest, MachinesPerDishFollowTheMaximumLevel) {
  Start();
  struct Case {
    int maxLevel, machines;
  };
  for (const Case c : {Case{1, 1}, Case{9, 1}, Case{10, 2}, Case{49, 2}, Case{50, 3}, Case{200, 3}}) {
    s.Restaurant().RestaurantSO()->SetDishMaxLevel(c.maxLevel);
    EXPECT_EQ(s.Restaurant().GetNumberOffMachine(), c.machines) << "max level " << c.maxLevel;
  }
}

TEST_F(DispatchTest, TheFarthestFreeStaffMemberIsSentOnEqualDistanceTheOneFreeFirst) {
  Start();
  BaseStaff* boss = s.Staff()[0];
  BaseStaff* second = Hire(UpgradeEnum::STAFF);
  ASSERT_NE(second, nullptr);
  CustomerCtrl* customer = s.SpawnCustomer();
  const engine::Vec3 seat = customer->SeatPositionCtrl()->StaffPosition()->Position();

  // The one hired second stands farther away: it is sent, not the nearer one that went free first.
  boss->Object()->SetPosition(seat + engine::Vec3{1, 0, 0});
  second->Object()->SetPosition(seat + engine::Vec3{0, 3, 0});
  s.Restaurant().AddCustomerOrder(customer);
  EXPECT_EQ(second->Status(), StaffStatus::ORDER);
  EXPECT_EQ(boss->Status(), StaffStatus::FREE);
  EXPECT_TRUE(s.Restaurant().Customers().empty());
}

TEST_F(DispatchTest, OnEqualDistancesTheStaffMemberThatWentFreeFirstIsSent) {
  Start();
  BaseStaff* boss = s.Staff()[0];
  BaseStaff* second = Hire(UpgradeEnum::STAFF);
  CustomerCtrl* customer = s.SpawnCustomer();
  const engine::Vec3 seat = customer->SeatPositionCtrl()->StaffPosition()->Position();
  boss->Object()->SetPosition(seat + engine::Vec3{2, 0, 0});
  second->Object()->SetPosition(seat + engine::Vec3{-2, 0, 0});
  s.Restaurant().AddCustomerOrder(customer);
  EXPECT_EQ(boss->Status(), StaffStatus::ORDER);
  EXPECT_EQ(second->Status(), StaffStatus::FREE);
}

TEST_F(DispatchTest, CustomersAreServedOldestFirst) {
  Start();
  BaseStaff* boss = s.Staff()[0];
  CustomerCtrl* first = s.SpawnCustomer();
  CustomerCtrl* second = s.SpawnCustomer();
  // Both wait: the only staff member is taken for another job first.
  s.Restaurant().AddCustomerOrder(first);
  ASSERT_EQ(boss->Status(), StaffStatus::ORDER);
  s.Restaurant().AddCustomerOrder(second);
  CustomerCtrl* third = s.SpawnCustomer();
  s.Restaurant().AddCustomerOrder(third);
  ASSERT_EQ(s.Restaurant().Customers().size(), 2u);
  EXPECT_EQ(s.Restaurant().Customers().front().Get(), third);  // newest at the front
  // A free staff member takes the oldest waiting customer.
  BaseStaff* hired = Hire(UpgradeEnum::STAFF);
  EXPECT_EQ(hired->Status(), StaffStatus::ORDER);
  ASSERT_EQ(s.Restaurant().Customers().size(), 1u);
  EXPECT_EQ(s.Restaurant().Customers().front().Get(), third);
}

TEST_F(DispatchTest, APortionWithoutAFreeMachineWaitsWhileANewerOneOfAnotherDishIsCooked) {
  Start();
  BaseStaff* boss = s.Staff()[0];
  CustomerCtrl* customer = s.SpawnCustomer();
  s.Restaurant().AddCustomerOrder(customer);  // the only staff member goes to take this order
  ASSERT_EQ(boss->Status(), StaffStatus::ORDER);

  // Only Soda is unlocked: the oldest portions are Soda.
  ASSERT_EQ(s.Restaurant().AddOrder(customer)->DishType(), DishType::Soda);
  const size_t sodas = s.Restaurant().Orders().size();
  s.Dish(DishType::Fries)->Unlock();
  std::shared_ptr<Order> fries;
  for (int i = 0; i < 50 && !fries; ++i) {
    std::shared_ptr<Order> whole = s.Restaurant().AddOrder(customer);
    if (whole->DishType() == DishType::Fries) fries = whole;
  }
  ASSERT_TRUE(fries);
  // Every Soda machine is busy.
  for (const auto& m : s.Dish(DishType::Soda)->CookingPositionCtrl()->PositionCookings()) m->SetStatus(Status::USE);
  const size_t queued = s.Restaurant().Orders().size();
  s.Restaurant().AddStaffFree(boss);
  ASSERT_EQ(boss->Status(), StaffStatus::COOKING);
  EXPECT_EQ(boss->CurrentOrder()->DishType(), DishType::Fries);
  EXPECT_EQ(s.Restaurant().Orders().size(), queued - 1);
  EXPECT_EQ(s.Restaurant().Orders().back()->DishType(), DishType::Soda);  // the oldest still waits
  EXPECT_GE(sodas, 1u);
}

TEST_F(DispatchTest, EveryPortionIsASingleDishOrderOfTheCustomer) {
  Start();
  CustomerCtrl* customer = s.SpawnCustomer();
  s.Restaurant().AddCustomerOrder(customer);  // keeps the only staff member busy
  std::shared_ptr<Order> whole = s.Restaurant().AddOrder(customer);
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->CustomerCtrl().Get(), customer);
  ASSERT_EQ(s.Restaurant().Orders().size(), static_cast<size_t>(whole->Count()));
  for (const auto& portion : s.Restaurant().Orders()) {
    EXPECT_EQ(portion->Count(), 1);
    EXPECT_EQ(portion->Price(), 0.0);
    EXPECT_EQ(portion->CustomerCtrl().Get(), customer);
    EXPECT_NE(portion, whole);
  }
}

TEST_F(DispatchTest, TwoKindWithEveryCounterInUseChefsStayFreeAndPortionsWait) {
  Start(1);
  s.Counter(0)->SetStatus(Status::USE);
  s.Counter(1)->SetStatus(Status::USE);
  CustomerCtrl* customer = s.SpawnCustomer();
  s.Restaurant().AddOrder(customer);
  EXPECT_EQ(s.Restaurant().ChefStaffs().size(), 1u);
  EXPECT_FALSE(s.Restaurant().Orders().empty());
  // A counter going free lets the chef start at the next pass.
  s.Counter(1)->SetStatus(Status::FREE);
  s.Restaurant().Cooking();
  EXPECT_TRUE(s.Restaurant().ChefStaffs().empty());
}

TEST_F(DispatchTest, AChefReservesTheNearestFreeCounterWhenItIsSentNotWhenItArrives) {
  Start(1);
  auto* chef = dynamic_cast<ChefStaffCtrl*>(s.Restaurant().ChefStaffs()[0].Get());
  ASSERT_NE(chef, nullptr);
  CustomerCtrl* customer = s.SpawnCustomer();
  s.Restaurant().AddOrder(customer);
  ASSERT_EQ(chef->Status(), StaffStatus::COOKING);
  // The chef rests at the far left: the left counter is nearer.
  EXPECT_EQ(chef->FoodPosition(), s.Counter(0));
  EXPECT_EQ(s.Counter(0)->Status(), Status::USE);
  EXPECT_EQ(s.Counter(1)->Status(), Status::FREE);
  EXPECT_EQ(chef->CurrentOrder()->Price(), 0.0);
}

TEST_F(DispatchTest, CustomerUpgradeWhilePlayingRaisesTheCountAndSendsThemInAtOnce) {
  Start();
  s.TapToPlay();  // the spawn sequence waits 1 s before its first customer
  const Upgrade more = SimulationWorld::MakeUpgrade(UpgradeEnum::CUSTOMER, 2);
  s.Restaurant().UpgradeHandle(more);
  EXPECT_EQ(s.Restaurant().CountCustomer(), 3);
  EXPECT_EQ(s.Active<CustomerCtrl>().size(), 2u);
}

TEST_F(DispatchTest, BeforeTheLoadingTapStaffUpgradesHireAtOnceAndCustomerUpgradesOnlyCount) {
  Start();
  s.Restaurant().UpgradeHandle(SimulationWorld::MakeUpgrade(UpgradeEnum::STAFF, 2));
  s.Restaurant().UpgradeHandle(SimulationWorld::MakeUpgrade(UpgradeEnum::CUSTOMER, 1));
  EXPECT_EQ(s.Staff().size(), 3u);
  EXPECT_EQ(s.Restaurant().CountStaff(), 3);
  EXPECT_EQ(s.Restaurant().CountCustomer(), 2);
  EXPECT_TRUE(s.Active<CustomerCtrl>().empty());
  EXPECT_TRUE(s.Active<BoxStaffCtrl>().empty());
}

TEST_F(DispatchTest, StaffUpgradeWhilePlayingBringsABoxThatKeepsItsRestPlace) {
  Start();
  s.TapToPlay();
  s.Restaurant().UpgradeHandle(SimulationWorld::MakeUpgrade(UpgradeEnum::STAFF, 2));
  EXPECT_EQ(s.Staff().size(), 1u);
  EXPECT_EQ(s.Restaurant().CountStaff(), 3);  // both rest places reserved by the boxes
  auto boxes = s.Active<BoxStaffCtrl>();
  ASSERT_EQ(boxes.size(), 2u);
  engine::SceneObject* rest = s.Restaurant().FreeCheffPosition();
  EXPECT_EQ(boxes[0]->Position(), 1);
  EXPECT_EQ(boxes[1]->Position(), 2);
  EXPECT_EQ(boxes[1]->Object()->Position(), rest->Child(2)->Position());
  // The second box is opened first: its staff member still gets the rest place that box reserved.
  boxes[1]->SpawnStaff();
  boxes[0]->SpawnStaff();
  auto staff = s.Staff();
  ASSERT_EQ(staff.size(), 3u);
  EXPECT_EQ(staff[1]->FreePosition(), rest->Child(2));
  EXPECT_EQ(staff[2]->FreePosition(), rest->Child(1));
  EXPECT_EQ(s.Restaurant().CountStaff(), 3);
}

TEST_F(DispatchTest, HiringPastTheLastRestPlaceSharesTheLastOneAndSaysSo) {
  Start(1);
  engine::SceneObject* rest = s.Restaurant().FreeOrderPosition();
  const size_t places = rest->ChildCount();
  for (size_t i = 1; i < places; ++i) Hire(UpgradeEnum::STAFF);
  engine::LogCapture log;
  BaseStaff* extra = Hire(UpgradeEnum::STAFF);
  ASSERT_NE(extra, nullptr);
  EXPECT_EQ(extra->FreePosition(), rest->Child(places - 1));
  EXPECT_TRUE(log.Contains("sharing the last one"));
  EXPECT_EQ(s.Restaurant().CountOrder(), static_cast<int>(places) + 1);
}

TEST_F(DispatchTest, AtStartTwoBoughtCustomerUpgradesBringThreeCustomersOnePerSecondAfterTheTap) {
  Prefs::SetUpgrade("More customers1", true);
  Prefs::SetUpgrade("More customers4", true);
  Start();
  s.Seconds(1.2);  // the upgrade list is replayed half a second after its first frame
  ASSERT_EQ(s.Restaurant().CountCustomer(), 3);
  s.TapToPlay();
  std::vector<double> arrivals;
  size_t seen = 0;
  const double tap = s.Scene().Time();
  while (s.Scene().Time() < tap + 5) {
    s.Frames(1);
    // Customers who paid could leave again; none has paid this early.
    const size_t now = s.Active<CustomerCtrl>().size();
    for (; seen < now; ++seen) arrivals.push_back(s.Scene().Time() - tap);
  }
  ASSERT_EQ(arrivals.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(arrivals[i], 1.0 + static_cast<double>(i), 1.5 / 60.0) << i;
}

TEST_F(DispatchTest, ARestaurantNeverOpenedWaitsForTheOpeningButton) {
  s.opened = false;
  Start();
  s.TapToPlay();
  EXPECT_TRUE(s.Game().IsLoadingDone());
  s.Seconds(3);
  EXPECT_TRUE(s.Active<CustomerCtrl>().empty());
  Prefs::OpenRestaurant("SimDiner");
  s.OpenRestaurant();
  s.Seconds(1.1);
  EXPECT_EQ(s.Active<CustomerCtrl>().size(), 1u);
}

TEST_F(DispatchTest, ASecondStartOfTheSameRestaurantDoesNotDoubleTheCustomers) {
  Start();
  s.TapToPlay();
  s.OpenRestaurant();
  s.Seconds(2.5);
  EXPECT_EQ(s.Active<CustomerCtrl>().size(), 1u);
}

}  // namespace
