// What a staff member does with the job it was given: walking, cooking, carrying, the hand-over, and
// coming back from the pool.
#include <gtest/gtest.h>

#include "game/core/ChefStaffCtrl.h"
#include "game/core/CustomerOrderBubble.h"
#include "game/core/DishSpawner.h"
#include "game/core/OrderStaffCtrl.h"
#include "game/core/StaffCtrl.h"
#include "game/economy/BoostCtrl.h"
#include "game/economy/DishCtrl.h"
#include "game/economy/UpgradeCtrl.h"
#include "tests/game/core/SimulationWorld.h"

namespace {

class StaffTest : public ::testing::Test {
 protected:
  void Start(int restaurant = 0) {
    s.restaurant = restaurant;
    ASSERT_TRUE(s.Start()) << s.Error();
    s.Frames(1);
  }
  // A seated customer whose order is already queued (the ordering step skipped).
  CustomerCtrl* OrderingCustomer() {
    CustomerCtrl* c = s.SpawnCustomer();
    EXPECT_TRUE(s.RunUntil([&] { return !s.Restaurant().Customers().empty(); }, 20)) << "customer never sat";
    return c;
  }
  SimulationWorld s;
};

TEST_F(StaffTest, OneKindStaffTakesTheOrderCooksCarriesAndIsPaidTheFixedPrice) {
  Start();
  auto* staff = dynamic_cast<StaffCtrl*>(s.Staff()[0]);
  ASSERT_NE(staff, nullptr);
  CustomerCtrl* customer = s.SpawnCustomer();
  ASSERT_TRUE(s.RunUntil([&] { return staff->Status() == StaffStatus::ORDER; }, 20));
  ASSERT_TRUE(s.RunUntil([&] { return staff->Status() == StaffStatus::COOKING; }, 20));
  EXPECT_EQ(staff->CurrentOrder()->Price(), 0.0);
  ASSERT_TRUE(s.RunUntil([&] { return staff->Status() == StaffStatus::DISH_UP; }, 20));
  // Cooking is done: the price is fixed, the plate is in hand, the machine is free again.
  const double price = staff->CurrentOrder()->Price();
  EXPECT_EQ(price, s.Dish(DishType::Soda)->GetPrice());
  ASSERT_NE(staff->DishHolder()->Child(0), nullptr);
  EXPECT_TRUE(staff->DishHolder()->Child(0)->ActiveSelf());
  EXPECT_EQ(s.Dish(DishType::Soda)->CookingPositionCtrl()->PositionCookings()[0]->Status(), Status::FREE);
  const double gold = s.Gold();
  ASSERT_TRUE(s.RunUntil([&] { return s.Gold() != gold; }, 20));
  EXPECT_EQ(s.Gold(), gold + price);
  EXPECT_EQ(staff->DishHolder()->ChildCount(), 0u);
  (void)customer;
}

TEST_F(StaffTest, ThePriceIsFixedWhenCookingEndsEvenIfABoostStartsWhileTheDishIsCarried) {
  Start();
  BaseStaff* staff = s.Staff()[0];
  s.SpawnCustomer();
  ASSERT_TRUE(s.RunUntil([&] { return staff->Status() == StaffStatus::DISH_UP; }, 40));
  const double fixed = staff->CurrentOrder()->Price();
  BoostCtrl::Instance()->StartBoost();
  ASSERT_GT(s.Dish(DishType::Soda)->GetPrice(), fixed);
  const double gold = s.Gold();
  ASSERT_TRUE(s.RunUntil([&] { return s.Gold() != gold; }, 20));
  EXPECT_EQ(s.Gold() - gold, fixed);
}

TEST_F(StaffTest, AStaffMemberFreedAtTheEndOfAJobTakesTheNextOneOnTheWayAndNeverSleeps) {
  Start();
  BaseStaff* staff = s.Staff()[0];
  s.SpawnCustomer();
  ASSERT_TRUE(s.RunUntil([&] { return staff->Status() == StaffStatus::COOKING; }, 40));
  // A second customer sits down while the first portion cooks: nobody is free to take its order.
  s.SpawnCustomer(1);
  ASSERT_TRUE(s.RunUntil([&] { return s.Restaurant().Customers().size() == 1; }, 20));
  ASSERT_TRUE(s.RunUntil([&] { return staff->Status() == StaffStatus::DISH_UP; }, 20));
  const double gold = s.Gold();
  bool slept = false;
  ASSERT_TRUE(s.RunUntil(
      [&] {
        if (s.Gold() != gold && staff->AnimationName() == "Sleep") slept = true;
        return s.Gold() != gold && staff->Status() == StaffStatus::ORDER;
      },
      20));
  EXPECT_FALSE(slept);
  // The new job was given before the rest place was reached.
  EXPECT_GT(engine::Vec3::Distance(staff->Object()->Position(), staff->FreePosition()->Position()), 1.0f);
}

TEST_F(StaffTest, AtRestAStaffMemberSleepsWithOneSleepEffectThatGoesWhenItWakes) {
  Start();
  BaseStaff* staff = s.Staff()[0];
  EXPECT_EQ(staff->AnimationName(), "Sleep");
  ASSERT_NE(staff->SleepEffect(), nullptr);
  engine::SceneObject* effect = staff->SleepEffect();
  EXPECT_TRUE(effect->ActiveSelf());
  staff->SetAnim("Sleep");  // a repeat changes nothing
  EXPECT_EQ(staff->SleepEffect(), effect);
  s.SpawnCustomer();
  ASSERT_TRUE(s.RunUntil([&] { return staff->AnimationName() != "Sleep"; }, 20));
  EXPECT_EQ(staff->SleepEffect(), nullptr);
  EXPECT_FALSE(effect->ActiveSelf());
}

TEST_F(StaffTest, AStaffMemberRecalledInItsSleepTakesItsSleepEffectBackWithIt) {
  Start();
  BaseStaff* staff = s.Staff()[0];
  engine::SceneObject* effect = staff->SleepEffect();
  ASSERT_NE(effect, nullptr);
  StaffSpawner::Instance()->DeSpawnAll();
  EXPECT_FALSE(effect->ActiveSelf());
  EXPECT_EQ(staff->SleepEffect(), nullptr);
}

TEST_F(StaffTest, RecalledWhileCarryingTheDishGoesBackToThePoolOnItsNextHiring) {
  Start();
  BaseStaff* staff = s.Staff()[0];
  s.SpawnCustomer();
  ASSERT_TRUE(s.RunUntil([&] { return staff->Status() == StaffStatus::DISH_UP; }, 40));
  engine::SceneObject* plate = staff->DishHolder()->Child(0);
  ASSERT_NE(plate, nullptr);
  StaffSpawner::Instance()->DeSpawnAll();
  EXPECT_FALSE(staff->Object()->ActiveSelf());
  EXPECT_EQ(plate->Parent(), staff->DishHolder());  // still held while in the pool
  EXPECT_EQ(staff->CurrentOrder(), nullptr);        // the job is forgotten

  // Taken from the pool again (as a renovated restaurant's first hiring does).
  BaseStaff* again = StaffSpawner::Instance()->Spawn(StaffSpawner::Staff, s.Restaurant().FreeCheffPosition()->Child(1));
  ASSERT_EQ(again, staff);  // the same object, reused
  EXPECT_EQ(plate->Parent(), DishSpawner::Instance()->Holder());
  EXPECT_FALSE(plate->ActiveSelf());
  EXPECT_EQ(staff->Status(), StaffStatus::FREE);
  EXPECT_EQ(staff->AnimationName(), "Sleep");
}

TEST_F(StaffTest, TwoKindTheChefPutsTheDishOnItsCounterAndTheOrderTakerFreesItAtThePickUp) {
  Start(1);
  auto* chef = dynamic_cast<ChefStaffCtrl*>(s.Restaurant().ChefStaffs()[0].Get());
  auto* taker = dynamic_cast<OrderStaffCtrl*>(s.Restaurant().OrderStaffs()[0].Get());
  ASSERT_TRUE(chef && taker);
  CustomerCtrl* customer = s.SpawnCustomer();
  ASSERT_TRUE(s.RunUntil([&] { return chef->Status() == StaffStatus::COOKING; }, 40));
  FoodPositionCtrl* counter = chef->FoodPosition();
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->Status(), Status::USE);
  // The chef lays the dish down and goes free; the order taker is sent for it.
  ASSERT_TRUE(s.RunUntil([&] { return counter->GetDish() != nullptr; }, 40));
  EXPECT_EQ(counter->GetDish()->Parent(), counter->DishHolder());
  EXPECT_EQ(counter->Status(), Status::USE);
  // The counter is free from the moment the dish is in the order taker's hand, long before the hand-over.
  ASSERT_TRUE(s.RunUntil([&] { return counter->Status() == Status::FREE; }, 20));
  EXPECT_EQ(counter->GetDish(), nullptr);
  EXPECT_NE(taker->DishHolder()->Child(0), nullptr);
  ASSERT_NE(customer->CustomerOrderBubble(), nullptr);
  EXPECT_GT(customer->CustomerOrderBubble()->Order()->Count(), 0);
  const double price = taker->CurrentOrder()->Price();
  EXPECT_GT(price, 0.0);
  const double gold = s.Gold();
  ASSERT_TRUE(s.RunUntil([&] { return s.Gold() != gold; }, 20));
  EXPECT_EQ(s.Gold(), gold + price);
}

TEST_F(StaffTest, WalkingSpeedsFollowTheKindAndOnlyTheMatchingUpgrade) {
  Prefs::SetCustomerSpeed(1.7f);
  Prefs::SetChefSpeed(1.2f);
  s.restaurant = 1;
  ASSERT_TRUE(s.Load()) << s.Error();
  s.SetVault(8, 1.1f);
  ASSERT_TRUE(s.Begin());
  s.Frames(1);
  BaseStaff* chef = s.Restaurant().ChefStaffs()[0].Get();
  BaseStaff* taker = s.Restaurant().OrderStaffs()[0].Get();
  CustomerCtrl* customer = s.SpawnCustomer();
  EXPECT_FLOAT_EQ(customer->MoveCtrl()->MoveSpeed(), 1.7f * 1.1f);
  EXPECT_FLOAT_EQ(chef->MoveCtrl()->MoveSpeed(), 1.2f);
  EXPECT_FLOAT_EQ(taker->MoveCtrl()->MoveSpeed(), 1.2f);

  Prefs::SetStaffSpeed(1.7f);
  Prefs::SetChefSpeed(2.2f);
  Upgrade faster = SimulationWorld::MakeUpgrade(UpgradeEnum::STAFF_WALK_FASTER, 0);
  UpgradeCtrl::OnUpgrade.Raise(faster);
  EXPECT_FLOAT_EQ(taker->MoveCtrl()->MoveSpeed(), 1.7f);
  EXPECT_FLOAT_EQ(chef->MoveCtrl()->MoveSpeed(), 1.2f);  // chefs only follow CHEF_WALK_FASTER
  EXPECT_FLOAT_EQ(customer->MoveCtrl()->MoveSpeed(), 1.7f * 1.1f);
  // Taken from the pool later, a chef reads the saved speed when it becomes active.
  s.Restaurant().SpawnStaffByUpgradeEnum(UpgradeEnum::CHEF);
  EXPECT_FLOAT_EQ(s.Restaurant().ChefStaffs().back()->MoveCtrl()->MoveSpeed(), 2.2f);
}

}  // namespace
