// The restaurant running by itself in the headless host, minutes at a time: customers arrive, order,
// are served and pay; the gold grows by exactly the delivered portions plus the collected tips; staff
// and seats come back free; a renovation leaves every pool whole and nothing of the old restaurant
// in use.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "game/core/BoxStaffCtrl.h"
#include "game/core/BoxStaffSpawner.h"
#include "game/core/CharSpawner.h"
#include "game/core/CircleProgressSpawner.h"
#include "game/core/ConversationSpawner.h"
#include "game/core/CustomerOrderBubble.h"
#include "game/core/CustomerOrderBubbleSpawner.h"
#include "game/core/DishSpawner.h"
#include "game/core/SleepEffectSpawner.h"
#include "game/core/TipCtrl.h"
#include "game/core/TipSpawner.h"
#include "game/data/RestaurantSO.h"
#include "game/data/UpgradeSO.h"
#include "game/economy/DishCtrl.h"
#include "game/economy/UpgradeCtrl.h"
#include "game/effects/SmokeEffectSpawner.h"
#include "game/ui/LoadingRenovatePopup.h"
#include "tests/game/core/SimulationWorld.h"

namespace {

// Watches the order bubbles frame by frame: every portion handed over lowers a bubble's count by one
// (the last one sends the bubble back to its pool). Tips are collected as a tap would.
class Ledger {
 public:
  void Observe(SimulationWorld& s) {
    for (auto it = tracked_.begin(); it != tracked_.end();) {
      CustomerOrderBubble* bubble = it->first;
      Entry& e = it->second;
      if (!bubble->Object()->ActiveSelf() || bubble->Order() != e.order) {
        delivered += e.count;  // its last portion(s) arrived: the customer paid
        it = tracked_.erase(it);
        continue;
      }
      delivered += e.count - bubble->Order()->Count();
      e.count = bubble->Order()->Count();
      ++it;
    }
    for (CustomerOrderBubble* bubble : s.Active<CustomerOrderBubble>())
      if (bubble->Order() && !tracked_.count(bubble)) tracked_[bubble] = {bubble->Order(), bubble->Order()->Count()};
  }
  void CollectTips(SimulationWorld& s) {
    for (TipCtrl* pile : s.Active<TipCtrl>()) {
      tips += pile->TotalTip();
      ++piles;
      GoldCtrl::Instance()->GoldValueChange(pile->TotalTip());
      TipSpawner::Instance()->Despawn(pile->Object());
    }
  }
  // Runs `seconds` of play, observing every frame and collecting tips every 10 s.
  void Play(SimulationWorld& s, double seconds) {
    const double end = s.Scene().Time() + seconds;
    double nextCollect = s.Scene().Time() + 10;
    while (s.Scene().Time() < end) {
      s.Frames(1);
      Observe(s);
      if (s.Scene().Time() >= nextCollect) {
        CollectTips(s);
        nextCollect += 10;
      }
    }
  }

  int delivered = 0;
  double tips = 0;
  int piles = 0;

 private:
  struct Entry {
    std::shared_ptr<Order> order;
    int count;
  };
  std::map<CustomerOrderBubble*, Entry> tracked_;
};

class SimulationE2E : public ::testing::Test {
 protected:
  void Start(int restaurant) {
    s.restaurant = restaurant;
    ASSERT_TRUE(s.Start()) << s.Error();
    s.Frames(1);
  }
  // Buys upgrade `index` of the restaurant's list, as the upgrade screen does, and unpacks the boxes it
  // brings, as taps on them do.
  void Buy(size_t index) {
    Upgrade& upgrade = *s.Restaurant().RestaurantSO()->Upgrade()->Upgrades()[index];
    UpgradeCtrl::Instance()->UpgradeItem(upgrade);
    for (BoxStaffCtrl* box : s.Active<BoxStaffCtrl>()) {
      box->SpawnStaff();
      SmokeEffectSpawner::Instance()->Spawn(box->Object()->Position());
      BoxStaffSpawner::Instance()->Despawn(box->Object());
    }
  }
  // Stops replacements (the customer pool loses its template) and lets the last customers finish.
  void Drain(Ledger& ledger) {
    engine::SceneObject* templates = CustomerSpawner::Instance()->Object()->FindDirectChild("Templates");
    s.Scene().Destroy(templates->Child(0));
    const double end = s.Scene().Time() + 180;
    while (s.Scene().Time() < end && !s.Active<CustomerCtrl>().empty()) {
      s.Frames(1);
      ledger.Observe(s);
    }
    ASSERT_TRUE(s.Active<CustomerCtrl>().empty()) << "customers still in the restaurant";
    ledger.CollectTips(s);
  }
  void ExpectEverythingFree(size_t staffCount) {
    RestaurantCtrl& r = s.Restaurant();
    for (const auto& seat : r.ListSeatPositionCtrl()->ListSeat()) EXPECT_EQ(seat->Status(), Status::FREE);
    for (const auto& dish : r.MenuCtrl()->ListDish())
      for (const auto& machine : dish->CookingPositionCtrl()->PositionCookings())
        EXPECT_EQ(machine->Status(), Status::FREE);
    if (r.ListFoodPositionCtrl()) {
      for (const auto& counter : r.ListFoodPositionCtrl()->FoodPosition()) EXPECT_EQ(counter->Status(), Status::FREE);
      EXPECT_TRUE(r.ListFoodPositionCtrl()->Orders().empty());
    }
    EXPECT_TRUE(r.Orders().empty());
    EXPECT_TRUE(r.Customers().empty());
    EXPECT_EQ(r.Staffs().size() + r.OrderStaffs().size() + r.ChefStaffs().size(), staffCount);
    ASSERT_TRUE(s.RunUntil(
        [&] {
          for (BaseStaff* staff : s.Staff())
            if (staff->AnimationName() != "Sleep") return false;
          return true;
        },
        30))
        << "staff did not get back to their rest places";
    for (BaseStaff* staff : s.Staff()) {
      EXPECT_EQ(staff->Status(), StaffStatus::FREE);
      EXPECT_LT(engine::Vec3::Distance(staff->Object()->Position(), staff->FreePosition()->Position()), 0.11f);
    }
    EXPECT_TRUE(s.Active<CustomerOrderBubble>().empty());
    EXPECT_EQ(CircleProgressSpawner::Instance()->SpawnedCount(), 0);
  }
  SimulationWorld s;
};

TEST_F(SimulationE2E, OneKindRestaurantServesForMinutesAndTheGoldAddsUp) {
  Start(0);
  const double price = s.Dish(DishType::Soda)->GetPrice();
  ASSERT_EQ(price, 20.0);  // 10 × the permanent doubling; Fries stays locked
  const double start = s.Gold();
  s.TapToPlay();
  Ledger ledger;
  ledger.Play(s, 60);
  EXPECT_GE(ledger.delivered, 2);
  EXPECT_EQ(s.Gold(), start + price * ledger.delivered + ledger.tips);
  Buy(0);  // one more staff member
  Buy(1);  // one more customer
  ledger.Play(s, 60);
  Buy(3);  // staff
  Buy(4);  // customer
  ledger.Play(s, 120);
  EXPECT_EQ(s.Restaurant().CountCustomer(), 3);
  EXPECT_EQ(s.Staff().size(), 3u);
  EXPECT_GT(ledger.delivered, 15);
  EXPECT_GT(ledger.piles, 0);  // the vault's tip chance is 50 %
  EXPECT_EQ(s.Gold(), start + price * ledger.delivered + ledger.tips);
  Drain(ledger);
  EXPECT_EQ(s.Gold(), start + price * ledger.delivered + ledger.tips);
  ExpectEverythingFree(3);
}

TEST_F(SimulationE2E, TwoKindRestaurantServesOverItsCountersAndTheGoldAddsUp) {
  Start(1);
  const double price = s.Dish(DishType::Burger)->GetPrice();
  ASSERT_EQ(price, 40.0);
  const double start = s.Gold();
  s.TapToPlay();
  Ledger ledger;
  ledger.Play(s, 60);
  EXPECT_GE(ledger.delivered, 2);
  EXPECT_EQ(s.Gold(), start + price * ledger.delivered + ledger.tips);
  Buy(0);  // chef
  Buy(1);  // order taker
  Buy(2);  // two more customers
  ledger.Play(s, 180);
  EXPECT_EQ(s.Staff().size(), 4u);
  EXPECT_GT(ledger.delivered, 15);
  EXPECT_EQ(s.Gold(), start + price * ledger.delivered + ledger.tips);
  Drain(ledger);
  EXPECT_EQ(s.Gold(), start + price * ledger.delivered + ledger.tips);
  ExpectEverythingFree(4);
}

TEST_F(SimulationE2E, AfterARenovationEveryPoolHoldsItsObjectsAndNothingOfTheOldRestaurantIsInUse) {
  Start(0);
  s.TapToPlay();
  Ledger ledger;
  ledger.Play(s, 45);
  ASSERT_GT(ledger.delivered, 0);
  Buy(0);
  s.Seconds(3);
  engine::ObjectRef old = s.Game().Restaurant();
  engine::Ref<RestaurantCtrl> oldCtrl(&s.Restaurant());

  s.Game().Renovate();
  s.Seconds(0.55);
  EXPECT_FALSE(old) << "the old restaurant is destroyed half a second after";
  s.Seconds(0.5);
  ASSERT_NE(RestaurantCtrl::Instance(), nullptr);
  EXPECT_FALSE(oldCtrl);
  EXPECT_EQ(s.Restaurant().RestaurantSO()->Name(), "SimBistro");
  EXPECT_EQ(s.Gold(), 100.0);  // the vault's start gold
  s.Frames(1);                 // the new restaurant's first frame: its first chef and order taker

  // Every pooled object is in its pool or serving the new restaurant; none points at the old one.
  const std::vector<Spawner*> pools = {CharSpawner::Instance(),
                                       CustomerSpawner::Instance(),
                                       StaffSpawner::Instance(),
                                       BoxStaffSpawner::Instance(),
                                       DishSpawner::Instance(),
                                       TipSpawner::Instance(),
                                       CustomerOrderBubbleSpawner::Instance(),
                                       CircleProgressSpawner::Instance(),
                                       ConversationSpawner::Instance(),
                                       SleepEffectSpawner::Instance()};
  for (Spawner* pool : pools) {
    SCOPED_TRACE(pool->Object()->Name());
    for (size_t i = 0; i < pool->Holder()->ChildCount(); ++i) {
      engine::SceneObject* obj = pool->Holder()->Child(i);
      if (obj->ActiveSelf()) continue;
      bool pooled = false;
      for (const engine::ObjectRef& p : pool->PoolObjs()) pooled = pooled || p == obj;
      EXPECT_TRUE(pooled) << obj->Name() << " is neither in use nor in its pool";
    }
  }
  EXPECT_TRUE(s.Active<CustomerCtrl>().empty());
  EXPECT_TRUE(s.Active<BoxStaffCtrl>().empty());
  EXPECT_TRUE(s.Active<CustomerOrderBubble>().empty());
  EXPECT_EQ(CircleProgressSpawner::Instance()->SpawnedCount(), 0);
  EXPECT_FALSE(CharSpawner::Instance()->IsSpawning());
  for (CustomerCtrl* c : [&] {
         std::vector<CustomerCtrl*> all;
         s.Scene().FindObjectsOfType<CustomerCtrl>(all, true);
         return all;
       }()) {
    EXPECT_EQ(c->SeatPositionCtrl(), nullptr);
    EXPECT_EQ(c->SpawnPosition(), nullptr);
  }
  std::vector<BaseStaff*> everyStaff;
  s.Scene().FindObjectsOfType<BaseStaff>(everyStaff, true);
  for (BaseStaff* staff : everyStaff) {
    EXPECT_EQ(staff->CurrentOrder(), nullptr);
    if (!staff->Object()->ActiveSelf()) continue;
    EXPECT_TRUE(staff->FreePosition()->IsDescendantOf(s.Game().Restaurant()));
  }
  ASSERT_EQ(s.Staff().size(), 2u);

  // The renovation screen ends, the player opens the new restaurant: it runs and earns from its
  // start gold.
  LoadingRenovatePopup::OnLoadingDone.Raise();
  EXPECT_TRUE(CharSpawner::Instance()->IsSpawning());
  Prefs::OpenRestaurant("SimBistro");
  s.OpenRestaurant();
  const double price = s.Dish(DishType::Burger)->GetPrice();
  Ledger after;
  after.Play(s, 90);
  EXPECT_GE(after.delivered, 2);
  EXPECT_EQ(s.Gold(), 100.0 + price * after.delivered + after.tips);
}

}  // namespace
