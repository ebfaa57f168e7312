// Seats, food counters and cooking machines: the lists, the choice rules and the machine spots.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/core/CircleProgressSpawner.h"
#include "game/core/CookingPositionCtrl.h"
#include "game/core/CustomerCtrl.h"
#include "game/core/ListFoodPositionCtrl.h"
#include "game/core/ListSeatPositionCtrl.h"
#include "game/core/Order.h"
#include "game/core/PositionCooking.h"
#include "game/effects/CookingDoneEffectSpawner.h"
#include "tests/game/GameTestWorld.h"

namespace {

using engine::SceneObject;
using engine::Vec3;

// Builds its places by hand, straight in the scene, instead of loading a restaurant. The helpers
// create the child objects a controller looks for by name, and the tests then drive the
// controllers directly.
class PlacesTest : public ::testing::Test {
 protected:
  // The position is local to the parent. Without a parent, or under parents left at the origin, it
  // is the world position too.
  SceneObject* Make(const char* name, SceneObject* parent = nullptr, Vec3 at = {}) {
    SceneObject* o = w.Scene().CreateObject(name, parent);
    o->SetLocalPosition(at);
    return o;
  }

  // A table with two seats (each with its customer and staff places) and the table's tip place.
  SceneObject* Table(SceneObject* parent, const char* name) {
    SceneObject* table = Make(name, parent);
    for (const char* seatName : {"SeatA", "SeatB"}) {
      SceneObject* seat = Make(seatName, table);
      Make("CustomerPosition", seat);
      Make("StaffPosition", seat);
      seat->AddComponent<SeatPositionCtrl>();
    }
    // The tip place hangs under the table and not under a seat, which is what lets both seats
    // share it.
    Make("TipPosition", table);
    return table;
  }

  // A counter whose chef side is at `chefAt`.
  FoodPositionCtrl* Counter(SceneObject* parent, const char* name, Vec3 chefAt) {
    // The chef, order and dish places are made first and the controller is added last, so they are
    // there when it looks for them.
    SceneObject* counter = Make(name, parent);
    Make("ChefPosition", counter, chefAt);
    Make("OrderPosition", counter);
    Make("DishHolder", counter);
    return counter->AddComponent<FoodPositionCtrl>();
  }

  // The machine layout of one dish: "Template" / "Machine" (renderer, machine, cook place), "Position".
  CookingPositionCtrl* Machines(SceneObject* parent) {
    SceneObject* root = Make("Machines", parent);
    SceneObject* holder = Make("Template", root);
    SceneObject* machine = Make("Machine", holder);
    machine->AddComponent<engine::SpriteRenderer>();
    // The only child of the machine, so a test can reach the cook's place of a copied spot as its
    // child 0.
    Make("StaffPlace", machine);
    machine->AddComponent<PositionCooking>();
    Make("Position", root);
    // Added after both "Template" and "Position" exist, since the controller is expected to know
    // them at once.
    return root->AddComponent<CookingPositionCtrl>();
  }

  GameTestWorld w;
};

TEST_F(PlacesTest, SeatFindsItsPlacesAndTheTableTipPlaceSharedByBothSeats) {
  SceneObject* room = Make("Room");
  Table(room, "Table1");
  // The list fills itself when it is added, so the table has to stand before this line.
  auto* list = room->AddComponent<ListSeatPositionCtrl>();
  ASSERT_EQ(list->ListSeat().size(), 2u);
  SeatPositionCtrl* a = list->ListSeat()[0].Get();
  SeatPositionCtrl* b = list->ListSeat()[1].Get();
  EXPECT_EQ(a->Object()->Name(), "SeatA");
  EXPECT_EQ(a->CustomerPosition()->Parent(), a->Object());
  EXPECT_EQ(a->StaffPosition()->Name(), "StaffPosition");
  ASSERT_NE(a->TipPosition(), nullptr);
  // Compares pointers: both seats must give the very same object, not two places of the same name.
  EXPECT_EQ(a->TipPosition(), b->TipPosition());
  EXPECT_EQ(a->TipPosition()->Name(), "TipPosition");
}

TEST_F(PlacesTest, GetSeatReturnsFirstFreeSeatInTreeOrderWithoutTakingIt) {
  SceneObject* room = Make("Room");
  Table(room, "Table1");
  Table(room, "Table2");
  auto* list = room->AddComponent<ListSeatPositionCtrl>();
  ASSERT_EQ(list->ListSeat().size(), 4u);
  EXPECT_EQ(list->GetSeat(), list->ListSeat()[0].Get());
  EXPECT_EQ(list->GetSeat(), list->ListSeat()[0].Get());  // choosing does not take it

  list->ListSeat()[0]->SetStatus(Status::USE);
  list->ListSeat()[1]->SetStatus(Status::USE);
  EXPECT_EQ(list->GetSeat(), list->ListSeat()[2].Get());
  // With every seat taken the answer is null, which a caller has to expect.
  for (const auto& seat : list->ListSeat()) seat->SetStatus(Status::USE);
  EXPECT_EQ(list->GetSeat(), nullptr);
  // Only the last seat is freed, so the search has to run through the whole list to find it.
  list->ListSeat()[3]->SetStatus(Status::FREE);
  EXPECT_EQ(list->GetSeat(), list->ListSeat()[3].Get());
}

TEST_F(PlacesTest, LoadListSeatWithResetKeepsAFilledListAndWithoutResetRereadsActiveSeats) {
  SceneObject* room = Make("Room");
  Table(room, "Table1");
  auto* list = room->AddComponent<ListSeatPositionCtrl>();
  // Made after the list filled itself with the two seats of the first table, so the list does not
  // know these two yet.
  SceneObject* second = Table(room, "Table2");
  // With true, a list that already has seats is left alone and stays at 2. With false it is read
  // afresh and finds 4.
  list->LoadListSeat(true);
  EXPECT_EQ(list->ListSeat().size(), 2u);
  list->LoadListSeat(false);
  EXPECT_EQ(list->ListSeat().size(), 4u);
  // Switching off the table hides its two seats from the next reading: 4 - 2 = 2. The list changes
  // only when it is read again.
  second->SetActive(false);
  list->LoadListSeat(false);
  EXPECT_EQ(list->ListSeat().size(), 2u);
}

TEST_F(PlacesTest, GetTablePicksNearestFreeCounterEarlierOnTiesAndNeverOneInUse) {
  SceneObject* room = Make("Room");
  SceneObject* counters = Make("Counters", room);
  // Distances are measured from the chef at the origin to each chef side: 10 for Far, 3 for both
  // ties and 1 for Nearest. TieA is made before TieB, which decides between them.
  FoodPositionCtrl* far = Counter(counters, "Far", {10, 0, 0});
  FoodPositionCtrl* tieA = Counter(counters, "TieA", {0, 3, 0});
  FoodPositionCtrl* tieB = Counter(counters, "TieB", {0, -3, 0});
  FoodPositionCtrl* nearest = Counter(counters, "Nearest", {1, 0, 0});
  // A child without the counter component is skipped: five children give four entries.
  Make("NotACounter", counters);
  auto* list = counters->AddComponent<ListFoodPositionCtrl>();
  ASSERT_EQ(list->FoodPosition().size(), 4u);
  SceneObject* chef = Make("Chef", room);

  nearest->SetStatus(Status::USE);  // the nearest one is taken: never chosen, however near
  EXPECT_EQ(list->GetTable(chef), tieA);
  tieA->SetStatus(Status::USE);
  EXPECT_EQ(list->GetTable(chef), tieB);
  tieB->SetStatus(Status::USE);
  EXPECT_EQ(list->GetTable(chef), far);
  // The 3D distance counts depth too.
  far->SetStatus(Status::USE);
  nearest->SetStatus(Status::FREE);
  // Seen flat this counter is now at distance 0, but with depth it is 20 away. TieB at 3 therefore
  // wins, which it would not if depth were ignored.
  nearest->ChefPosition()->SetLocalPosition({0, 0, 20});
  tieB->SetStatus(Status::FREE);
  EXPECT_EQ(list->GetTable(chef), tieB);
  tieB->SetStatus(Status::USE);
  // The only free counter is taken even at distance 20.
  EXPECT_EQ(list->GetTable(chef), nearest);
  nearest->SetStatus(Status::USE);
  EXPECT_EQ(list->GetTable(chef), nullptr);
}

TEST_F(PlacesTest, CounterGivesTheDishOnItsHolderAndOrdersGoInNewestFirst) {
  SceneObject* counters = Make("Counters");
  FoodPositionCtrl* counter = Counter(counters, "Counter", {});
  auto* list = counters->AddComponent<ListFoodPositionCtrl>();
  EXPECT_EQ(counter->GetDish(), nullptr);
  // Putting an object under the holder is enough: the counter looks there when asked, and nothing
  // has to be registered.
  SceneObject* dish = Make("Dish", counter->DishHolder());
  EXPECT_EQ(counter->GetDish(), dish);

  auto first = std::make_shared<Order>(DishType::Soda, nullptr, 1);
  auto second = std::make_shared<Order>(DishType::Pizza, nullptr, 2);
  list->AddOrder(first);
  list->AddOrder(second);
  ASSERT_EQ(list->Orders().size(), 2u);
  // The second order added stands at index 0, so the oldest order is at the back of the list.
  EXPECT_EQ(list->Orders()[0], second);
  EXPECT_EQ(list->Orders()[1], first);
}

TEST_F(PlacesTest, OrderConstructorsSetCountPriceAndCustomer) {
  // The type of the third argument picks the constructor: a whole number is a count, a customer
  // reference makes a single portion with count 1. Both start at price 0.
  const Order whole(DishType::Fries, nullptr, 2);
  EXPECT_EQ(whole.Count(), 2);
  EXPECT_EQ(whole.Price(), 0.0);
  EXPECT_FALSE(whole.CustomerCtrl());
  EXPECT_FALSE(whole.FoodPositionCtrl());
  // The empty reference is spelled out with its type so that the customer constructor is chosen.
  const Order portion(DishType::Fries, nullptr, engine::Ref<CustomerCtrl>());
  EXPECT_EQ(portion.Count(), 1);
  EXPECT_EQ(portion.Price(), 0.0);
  EXPECT_EQ(portion.DishType(), DishType::Fries);
}

TEST_F(PlacesTest, SetMachineMakesNamedInactiveSpotsWithTheSpriteAndReloadReskinsThem) {
  SceneObject* dish = Make("Dish");
  CookingPositionCtrl* machines = Machines(dish);
  ASSERT_NE(machines->Template(), nullptr);
  EXPECT_FALSE(machines->Template()->Object()->ActiveSelf());  // the template is hidden once loaded
  ASSERT_NE(machines->Position(), nullptr);

  // The sprites are never drawn here. They serve as two distinct addresses, and they must live as
  // long as the spots that point at them.
  engine::Sprite juicer;
  machines->SetMachine(&juicer, 2, false);
  SceneObject* spots = machines->Position();
  ASSERT_EQ(spots->ChildCount(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    SceneObject* spot = spots->Child(i);
    // Names count from 1 while children count from 0.
    EXPECT_EQ(spot->Name(), i == 0 ? "Pos 1" : "Pos 2");
    EXPECT_FALSE(spot->ActiveSelf());
    EXPECT_EQ(spot->GetComponent<engine::SpriteRenderer>()->GetSprite(), &juicer);
    // Each spot's machine knows where its cook stands.
    EXPECT_EQ(spot->GetComponent<PositionCooking>()->StaffPosition(), spot->Child(0));
  }
  EXPECT_EQ(machines->GetPositionCooking(), nullptr);  // nothing is open yet

  engine::Sprite blender;
  // Passing true with the same count gives the existing spots the new sprite. The number of
  // children stays at 2, so none were added.
  machines->SetMachine(&blender, 2, true);
  EXPECT_EQ(spots->ChildCount(), 2u);
  // Looks at the second spot, to show that reskinning goes beyond the first.
  EXPECT_EQ(spots->Child(1)->GetComponent<engine::SpriteRenderer>()->GetSprite(), &blender);
}

TEST_F(PlacesTest, UnlockPositionOpensSpotsInOrderAndStopsAfterTheLast) {
  CookingPositionCtrl* machines = Machines(Make("Dish"));
  // No sprite is needed, since this test is only about which spots are open.
  machines->SetMachine(nullptr, 3, false);
  SceneObject* spots = machines->Position();
  // Four calls for three spots: the last one finds nothing left to open and must change nothing.
  for (int i = 0; i < 4; ++i) machines->UnlockPosition();
  ASSERT_EQ(machines->PositionCookings().size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(spots->Child(i)->ActiveInScene());
    // The list of open machines keeps the order of the spots, so index i means the same place in
    // both.
    EXPECT_EQ(machines->PositionCookings()[i]->Object(), spots->Child(i));
  }
}

TEST_F(PlacesTest, GetPositionCookingIsTheFirstFreeOpenMachine) {
  CookingPositionCtrl* machines = Machines(Make("Dish"));
  machines->SetMachine(nullptr, 3, false);
  // Two of three spots are opened, leaving one that is free but locked.
  machines->UnlockPosition();
  machines->UnlockPosition();
  PositionCooking* first = machines->PositionCookings()[0].Get();
  PositionCooking* second = machines->PositionCookings()[1].Get();
  EXPECT_EQ(machines->GetPositionCooking(), first);
  first->SetStatus(Status::USE);
  EXPECT_EQ(machines->GetPositionCooking(), second);
  second->SetStatus(Status::USE);
  EXPECT_EQ(machines->GetPositionCooking(), nullptr);  // the third spot is still locked
}

TEST_F(PlacesTest, CookingPulsesUntilDoneThenScalesBackAndRunsTheCallbackOnce) {
  CookingPositionCtrl* machines = Machines(Make("Dish"));
  machines->SetMachine(nullptr, 1, false);
  machines->UnlockPosition();
  PositionCooking* machine = machines->PositionCookings()[0].Get();
  SceneObject* cook = Make("Cook");
  int done = 0;
  // No ring pool in this scene: the cooking is timed by the machine itself.
  machine->StartCooking(1.0f, cook, [&] { ++done; });
  // Short enough to catch the machine in mid-pulse, with its scale above 1 and no higher than
  // 1.05.
  w.RunSeconds(0.15);
  EXPECT_GT(machine->Object()->LocalScale().x, 1.0f);  // pulsing
  EXPECT_LE(machine->Object()->LocalScale().x, 1.05f);
  // 0.15 + 0.8 = 0.95 s, just short of the 1 s cooking time, so the callback must not have run.
  w.RunSeconds(0.8);
  EXPECT_EQ(done, 0);
  w.RunSeconds(0.1);  // 1.05 s
  EXPECT_EQ(done, 1);
  // Leaves time for the scale to return to 1. After that no tween may still be active, or the
  // machine would go on changing size.
  w.RunSeconds(0.4);
  EXPECT_FLOAT_EQ(machine->Object()->LocalScale().x, 1.0f);
  EXPECT_EQ(w.Scene().System<engine::Tweens>().ActiveCount(), 0u);
  // Waits well beyond another full cooking time, to show that the callback does not repeat.
  w.RunSeconds(2.0);
  EXPECT_EQ(done, 1);
}

TEST_F(PlacesTest, MachineGoingInactiveStopsItsPulse) {
  CookingPositionCtrl* machines = Machines(Make("Dish"));
  machines->SetMachine(nullptr, 1, false);
  machines->UnlockPosition();
  PositionCooking* machine = machines->PositionCookings()[0].Get();
  // Runs without a cook and without a callback. Five seconds is far longer than the test, so the
  // tween cannot have ended because the cooking was done.
  machine->StartCooking(5.0f, nullptr, nullptr);
  w.RunSeconds(0.1);
  EXPECT_EQ(w.Scene().System<engine::Tweens>().ActiveCount(), 1u);
  // No frame runs between this line and the count, so the pulse has to stop inside the call
  // itself.
  machine->Object()->SetActive(false);
  EXPECT_EQ(w.Scene().System<engine::Tweens>().ActiveCount(), 0u);
}

TEST_F(PlacesTest, WithARingPoolTheRingRunsAtTheCookAndTheDoneEffectFollowsTheCallback) {
  // Each pool keeps its model under "Templates" and puts what it spawns under "Holder", where the
  // checks below look for it.
  ASSERT_TRUE(w.Load("scene", "Pools", R"({"objects": [
      {"name": "Rings", "components": [{"class": "CircleProgressSpawner"}], "children": [
        {"name": "Templates", "children": [{"name": "Ring", "components": [{"class": "CircleProgressCtrl"}]}]},
        {"name": "Holder"}]},
      {"name": "Sparkles", "components": [{"class": "CookingDoneEffectSpawner"}], "children": [
        {"name": "Templates", "children": [{"name": "Sparkle"}]},
        {"name": "Holder"}]}]})"));
  ASSERT_TRUE(w.Finish()) << w.Error();
  // The pools have to be running before the cooking starts, because that is when the ring is
  // taken.
  ASSERT_TRUE(w.StartScene("Pools"));
  CookingPositionCtrl* machines = Machines(Make("Dish", nullptr, {2, 0, 0}));
  machines->SetMachine(nullptr, 1, false);
  machines->UnlockPosition();
  PositionCooking* machine = machines->PositionCookings()[0].Get();
  // The cook stands well away from the dish at (2, 0, 0), so the checks can tell a ring at the
  // cook from an effect at the machine.
  SceneObject* cook = Make("Cook", nullptr, {-3, 1, 0});
  SceneObject* rings = w.Scene().Find("Rings")->FindChild("Holder");
  CookingDoneEffectSpawner* sparkles = CookingDoneEffectSpawner::Instance();

  int done = 0;
  // Starts at -1, which no count can be, so a callback that never ran is not mistaken for one that
  // saw 0 effects.
  int sparklesAtCallback = -1;
  float scaleAtCallback = 0;
  // The callback notes the values as they are at that very moment. Read after the frame, they
  // could no longer show what came before the callback and what after.
  machine->StartCooking(0.5f, cook, [&] {
    ++done;
    sparklesAtCallback = sparkles->SpawnedCount();
    scaleAtCallback = machine->Object()->LocalScale().x;
  });
  // No frame has run yet, so the ring was spawned within the call.
  ASSERT_EQ(rings->ChildCount(), 1u);
  EXPECT_EQ(rings->Child(0)->Position(), cook->Position());
  EXPECT_TRUE(rings->Child(0)->ActiveInScene());
  // 0.45 s is just short of the 0.5 s cooking time, and the next wait goes just past it to 0.55 s.
  w.RunSeconds(0.45);
  EXPECT_EQ(done, 0);
  w.RunSeconds(0.1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(sparklesAtCallback, 0);  // the effect shows after the cook's callback
  EXPECT_EQ(sparkles->SpawnedCount(), 1);
  EXPECT_EQ(sparkles->Holder()->Child(0)->Position(), machine->Object()->Position());
  EXPECT_GT(scaleAtCallback, 1.0f);  // the pulse stopped where it stood, it was not completed
  // The way back to scale 1 starts only when the cooking is done and takes a moment of its own.
  w.RunSeconds(0.35);
  EXPECT_FLOAT_EQ(machine->Object()->LocalScale().x, 1.0f);
  EXPECT_FALSE(rings->Child(0)->ActiveSelf());  // the ring went back to its pool
}

}  // namespace
