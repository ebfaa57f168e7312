// Customers: the seat, the ordering ring, the bubble that counts portions down, paying and tipping.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/render/Text.h"
#include "game/core/CircleProgressSpawner.h"
#include "game/core/CustomerOrderBubble.h"
#include "game/core/CustomerOrderBubbleSpawner.h"
#include "game/core/OrderPool.h"
#include "game/core/TipCtrl.h"
#include "tests/game/core/SimulationWorld.h"

namespace {

// Takes customers through a simulated restaurant, from reserving a seat to paying, tipping and
// walking out. Start prepares the fixture's world, then a test spawns customers and either lets
// frames pass or calls Order, DishUp and Done itself, without waiting for staff. Tests that
// compare several vault values build a fresh world per case, in the same order: load, set the
// vault, begin, run one frame. Random draws come from one shared generator, which SeedGiving
// reseeds as it searches.
class CustomerTest : public ::testing::Test {
 protected:
  // Loads, lets the test change the vault (tip chance is slot 0, order speed 4, tip factor 6), builds.
  void Start(float tipChance = 0.0f, float orderSpeed = 1.0f, float tipFactor = 1.0f) {
    ASSERT_TRUE(s.Load()) << s.Error();
    s.SetVault(0, tipChance);
    s.SetVault(4, orderSpeed);
    s.SetVault(6, tipFactor);
    ASSERT_TRUE(s.Begin());
    // The first staff member is hired during this frame, and tests reach for Staff()[0] right
    // after Start.
    s.Frames(1);
  }
  // The pile under the tip place of `seat`'s table, or nullptr.
  TipCtrl* PileAt(SeatPositionCtrl* seat) { return seat->TipPosition()->GetComponentInChildren<TipCtrl>(); }
  // A draw of Range(0, 100) equal (or not) to `value` comes next after Seed(result).
  static uint64_t SeedGiving(bool equal, int value) {
    // The draw tested here is already used up when the loop returns, so the caller has to seed
    // again with the result. The loop ends only when a seed fits, so value must lie from 0 to 99
    // when equality is asked for.
    for (uint64_t seed = 1;; ++seed) {
      engine::Random::Seed(seed);
      if ((engine::Random::Range(0, 100) == value) == equal) return seed;
    }
  }
  SimulationWorld s;
};

TEST_F(CustomerTest, TakesTheFirstFreeSeatAtOnceAndWaitsThereForStaff) {
  Start();
  s.Seat(0)->SetStatus(Status::USE);
  CustomerCtrl* c = s.SpawnCustomer();
  ASSERT_EQ(c->SeatPositionCtrl(), s.Seat(1));
  EXPECT_EQ(s.Seat(1)->Status(), Status::USE);  // reserved before it gets there
  EXPECT_EQ(c->SpawnPosition(), s.Restaurant().CustomerSpawnPosition()[0].Get());
  // A reserved seat does not yet put the customer in the waiting list; it joins after sitting
  // down.
  EXPECT_TRUE(s.Restaurant().Customers().empty());
  // Either sign will do: with a staff member free, the customer can be taken off the list in the
  // same frame it joined, and the list would look empty again.
  ASSERT_TRUE(s.RunUntil(
      [&] { return s.Restaurant().Customers().size() == 1 || s.Staff()[0]->Status() != StaffStatus::FREE; }, 20));
  EXPECT_LT(engine::Vec3::Distance(c->Object()->Position(), s.Seat(1)->CustomerPosition()->Position()), 0.11f);
}

TEST_F(CustomerTest, WithNoFreeSeatTheCustomerWaitsByTheDoorUntilOneFrees) {
  Start();
  for (const auto& seat : s.Restaurant().ListSeatPositionCtrl()->ListSeat()) seat->SetStatus(Status::USE);
  engine::LogCapture log;
  CustomerCtrl* c = s.SpawnCustomer();
  EXPECT_TRUE(log.Contains("no free seat"));
  EXPECT_EQ(c->SeatPositionCtrl(), nullptr);
  s.Seconds(3);
  EXPECT_EQ(c->SeatPositionCtrl(), nullptr);
  // The test changes nothing but the seat's status; the customer has 1.1 seconds to notice it and
  // reserve the seat.
  s.Seat(5)->SetStatus(Status::FREE);
  s.Seconds(1.1);
  EXPECT_EQ(c->SeatPositionCtrl(), s.Seat(5));
  EXPECT_EQ(s.Seat(5)->Status(), Status::USE);
}

TEST_F(CustomerTest, ACustomerWhoseSeatIsGoneBeforeItSitsLeavesAndNobodyIsSentForIt) {
  Start();
  CustomerCtrl* c = s.SpawnCustomer();
  // The seat is already reserved, but the customer is still on its way to it.
  s.Scene().Destroy(c->SeatPositionCtrl()->Object());
  engine::LogCapture log;
  ASSERT_TRUE(s.RunUntil([&] { return !c->Object()->ActiveSelf(); }, 20));
  EXPECT_TRUE(log.Contains("seat is gone"));
  EXPECT_TRUE(s.Restaurant().Customers().empty());
  EXPECT_EQ(s.Staff()[0]->Status(), StaffStatus::FREE);
}

TEST_F(CustomerTest, TheOrderingRingRunsTwoSecondsDividedByTheVaultSpeed) {
  struct Case {
    float speed;
    double seconds;
  };
  // Two seconds divided by speed 1 is 2.0, by speed 2 it is 1.0.
  for (const Case c : {Case{1.0f, 2.0}, Case{2.0f, 1.0}}) {
    SCOPED_TRACE(c.speed);
    SimulationWorld fresh;
    ASSERT_TRUE(fresh.Load());
    fresh.SetVault(4, c.speed);
    ASSERT_TRUE(fresh.Begin());
    fresh.Frames(1);
    CustomerCtrl* customer = fresh.SpawnCustomer();
    int done = 0;
    const double start = fresh.Scene().Time();
    customer->Order([&] { ++done; });
    ASSERT_TRUE(fresh.RunUntil([&] { return done > 0; }, 5));
    // The end is only seen at a frame boundary, so one and a half frames at 60 per second (0.025
    // s) are allowed.
    EXPECT_NEAR(fresh.Scene().Time() - start, c.seconds, 1.5 / 60.0);
    EXPECT_EQ(done, 1);
    // The order was queued and the bubble shows it.
    ASSERT_NE(customer->CustomerOrderBubble(), nullptr);
    EXPECT_EQ(customer->CustomerOrderBubble()->Order()->CustomerCtrl().Get(), customer);
  }
}

TEST_F(CustomerTest, ATwoPortionOrderCountsDownAndPaysWithTheSecondPortionOnly) {
  Start();
  CustomerCtrl* c = s.SpawnCustomer();
  CustomerOrderBubble* bubble = CustomerOrderBubbleSpawner::Instance()->SpawnCustomerBubble(c->Object()->Position());
  // The bubble holds the whole order with a count of 2, while staff bring portions that are orders
  // of their own. DishUp takes such a portion, adds its price to the total and returns true only
  // for the last one.
  std::shared_ptr<Order> whole = OrderPool::Make(DishType::Soda, nullptr, 2);
  whole->SetCustomerCtrl(c);
  bubble->SetOrder(whole);
  c->SetCustomerOrderBubble(bubble);
  EXPECT_EQ(bubble->CountText()->GetText(), "2");

  std::shared_ptr<Order> first = OrderPool::Make(DishType::Soda, nullptr, engine::Ref<CustomerCtrl>(c));
  first->SetPrice(20);
  EXPECT_FALSE(bubble->DishUp(*first));
  EXPECT_EQ(bubble->CountText()->GetText(), "1");
  EXPECT_EQ(bubble->TotalPrice(), 20.0);
  EXPECT_EQ(c->SeatPositionCtrl()->Status(), Status::USE);

  std::shared_ptr<Order> second = OrderPool::Make(DishType::Soda, nullptr, engine::Ref<CustomerCtrl>(c));
  second->SetPrice(22);
  EXPECT_TRUE(bubble->DishUp(*second));
  EXPECT_FALSE(bubble->Object()->ActiveSelf());  // back in its pool, emptied
  EXPECT_EQ(bubble->Order(), nullptr);
  EXPECT_EQ(bubble->TotalPrice(), 0.0);
  // Paid: on its way out (its freed seat went straight to the replacement).
  EXPECT_EQ(c->MoveCtrl()->Target(), c->SpawnPosition());
}

TEST_F(CustomerTest, AfterPayingTheReplacementMayTakeTheSameSeatWhileThePreviousOneWalksOut) {
  Start();
  CustomerCtrl* c = s.SpawnCustomer();
  SeatPositionCtrl* seat = c->SeatPositionCtrl();
  ASSERT_EQ(seat, s.Seat(0));
  // Done brings the replacement in at once while the payer is still walking out, so the count of
  // active customers goes up by one.
  const size_t before = s.Active<CustomerCtrl>().size();
  c->Done(20);
  auto customers = s.Active<CustomerCtrl>();
  ASSERT_EQ(customers.size(), before + 1);
  // Picks whichever of the two ends of the list is not the payer, so the test does not rely on the
  // order of active objects.
  CustomerCtrl* replacement = customers.back() == c ? customers.front() : customers.back();
  EXPECT_EQ(replacement->SeatPositionCtrl(), seat);
  EXPECT_EQ(seat->Status(), Status::USE);
  // The one who paid walks back to its door and goes back to the pool there.
  ASSERT_TRUE(s.RunUntil([&] { return !c->Object()->ActiveSelf(); }, 30));
  EXPECT_LT(engine::Vec3::Distance(c->Object()->Position(), c->SpawnPosition()->Position()), 0.11f);
}

TEST_F(CustomerTest, TipsAreTheWidenedTenthOfTheTotalRoundedHalfToEven) {
  struct Case {
    double total;
    float factor;
    double tip;
  };
  // 0.1f widened lies just above 0.1: totals of 5, 15 and 125 round up, not to the even neighbour.
  for (const Case c :
       {Case{125, 1, 13}, Case{5, 1, 1}, Case{15, 1, 2}, Case{100, 1, 10}, Case{40, 1.5f, 6}, Case{3, 1, 0}}) {
    SCOPED_TRACE(c.total);
    SimulationWorld fresh;
    ASSERT_TRUE(fresh.Load());
    // A chance of 100 is above every possible draw, so the tip is certain whatever the seed.
    fresh.SetVault(0, 100.0f);
    fresh.SetVault(6, c.factor);
    ASSERT_TRUE(fresh.Begin());
    fresh.Frames(1);
    CustomerCtrl* customer = fresh.SpawnCustomer();
    SeatPositionCtrl* seat = customer->SeatPositionCtrl();
    customer->Done(c.total);
    TipCtrl* pile = seat->TipPosition()->GetComponentInChildren<TipCtrl>();
    ASSERT_NE(pile, nullptr);  // a tip rounded to 0 still makes a pile
    // For 125 the product is about 12.5000002 and rounds to 13, where an exact 12.5 would go to
    // 12. A total of 40 gives 4, times 1.5 is 6; a total of 3 gives 0.3 and so 0.
    EXPECT_EQ(pile->TotalTip(), c.tip);
  }
}

TEST_F(CustomerTest, TipChanceIsComparedWithAUniformDrawFromZeroToNinetyNine) {
  struct Case {
    float chance;
    bool drawIsZero;
    bool tips;
  };
  // A tip needs a draw strictly below the chance: draw 0 fails against 0 but passes against 0.5,
  // and any other draw is at least 1, which fails against 0.5 and passes against 100.
  for (const Case c :
       {Case{0.0f, true, false}, Case{0.5f, true, true}, Case{0.5f, false, false}, Case{100.0f, false, true}}) {
    SCOPED_TRACE(testing::Message() << c.chance << " " << c.drawIsZero);
    SimulationWorld fresh;
    ASSERT_TRUE(fresh.Load());
    fresh.SetVault(0, c.chance);
    ASSERT_TRUE(fresh.Begin());
    fresh.Frames(1);
    CustomerCtrl* customer = fresh.SpawnCustomer();
    SeatPositionCtrl* seat = customer->SeatPositionCtrl();
    // The tip draw is the first draw of paying.
    engine::Random::Seed(SeedGiving(c.drawIsZero, 0));
    customer->Done(50);
    EXPECT_EQ(seat->TipPosition()->GetComponentInChildren<TipCtrl>() != nullptr, c.tips);
  }
}

TEST_F(CustomerTest, TwoCustomersOfOneTableTipIntoOnePile) {
  Start(100.0f);
  CustomerCtrl* a = s.SpawnCustomer();
  CustomerCtrl* b = s.SpawnCustomer();
  // Seats of one table share a parent object; without that the two customers would not be expected
  // to share a pile.
  ASSERT_EQ(a->SeatPositionCtrl()->Object()->Parent(), b->SeatPositionCtrl()->Object()->Parent());
  a->Done(30);  // tip 3
  b->Done(40);  // tip 4
  std::vector<TipCtrl*> piles;
  // Collects every pile under the tip place, so a second one lying beside the first would be
  // noticed.
  a->SeatPositionCtrl()->TipPosition()->GetComponentsInChildren<TipCtrl>(piles);
  ASSERT_EQ(piles.size(), 1u);
  EXPECT_EQ(piles[0]->TotalTip(), 7.0);
  EXPECT_EQ(piles[0]->Text()->GetText(), "7");
}

}  // namespace
