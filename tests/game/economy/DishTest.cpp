// Dish levels, prices and costs, star doubling, machines, markers, profit multipliers and the menu's
// profit per minute.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Log.h"
#include "game/data/Prefs.h"
#include "game/data/Upgrade.h"
#include "tests/game/economy/EconomyWorld.h"

namespace {

// The price before multipliers: GetPrice() with no timed boost is exactly twice it (prices are whole).
double BasePrice(const DishCtrl& d) { return d.GetPrice() / 2.0; }

// Counts the machines opened so far. The spots that exist in the scene are the children of
// Position(), so a test can tell "no machine open yet" from "no spot left".
size_t OpenMachines(const DishCtrl& d) { return d.CookingPositionCtrl()->PositionCookings().size(); }

// A child that was not found counts as hidden. ActiveSelf reads the object's own flag, so an
// inactive parent does not change the result.
bool Shown(const engine::SceneObject* o) { return o && o->ActiveSelf(); }

// The defaulted comparison lets one EXPECT_EQ check all three markers together, so a marker that
// should have stayed hidden fails the test too.
struct Markers {
  bool unlock, upgrade, dish;
  bool operator==(const Markers&) const = default;
};
Markers MarkersOf(const DishCtrl& d) {
  const engine::SceneObject* o = d.Object();
  return {Shown(o->FindChild("Unlock")), Shown(o->FindChild("Upgrade")), Shown(o->FindChild("Sprite"))};
}

class DishTest : public ::testing::Test {
 protected:
  // Fields of e such as dinerDishes, starLevels and dinerMaxLevel, and any saved levels, must be
  // set before this call, because the start and the first frame read them.
  void StartGame() {
    ASSERT_TRUE(e.Start()) << e.Error();
    e.Frames(1);  // the restaurant's first frame restores the saved levels
  }
  // Returns the upgrade by value. A test keeps it in a local, since OnUpgrade is raised with a
  // reference to it.
  UpgradeDish ForDish(DishType type, UpgradeEnum kind, int value) {
    UpgradeDish u;
    u.SetDishType(type);
    u.SetUpgradeEnum(kind);
    u.SetValue(value);
    return u;
  }

  EconomyWorld e;
};

// One row per table: prices[i] and costs[i] hold for level i + 1, after that level-up. costs[i] is
// therefore what the next level-up will ask, not what the last one took.
struct TableCase {
  const char* name;
  const char* dishes;  // the first dish is the one levelled
  const char* stars;
  std::vector<double> prices;  // levels 1, 2, …
  std::vector<double> costs;
  // Levels whose level-up must return true and double the price. Each lies one below its threshold
  // in stars, so threshold 10 gives level 9.
  std::set<int> starLevels;
};
// GoogleTest finds this by argument type and prints the case's name in failures instead of the
// struct's bytes.
void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

class DishTableTest : public DishTest, public ::testing::WithParamInterface<TableCase> {};

// Unlock leaves the dish at level 0, so pass i of the loop makes the step to level i + 1. Every
// level is checked, not only the last, because each price is built from the rounded one before it
// and an early slip would carry on upwards.
TEST_P(DishTableTest, LevelUpsFollowTheTableStepByStep) {
  const TableCase& c = GetParam();
  e.dinerDishes = c.dishes;
  e.starLevels = c.stars;
  e.dinerMaxLevel = 100;
  StartGame();
  // The menu lists the dishes in the order of the table's JSON, so entry 0 is the one the expected
  // values belong to.
  DishCtrl* d = e.Menu().ListDish()[0].Get();
  d->Unlock();
  for (size_t i = 0; i < c.prices.size(); ++i) {
    const int level = static_cast<int>(i) + 1;
    EXPECT_EQ(d->Upgrade(), c.starLevels.count(level) == 1) << "level " << level;
    EXPECT_EQ(d->Level(), level);
    EXPECT_EQ(BasePrice(*d), c.prices[i]) << "level " << level;
    EXPECT_EQ(d->UpgradePrice(), c.costs[i]) << "level " << level;
  }
  EXPECT_EQ(Prefs::GetLeveDish(d->DishType()), static_cast<int>(c.prices.size()));
}

// Each step multiplies by about 1.08 for the price and 1.2 for the cost, rounds, then adds 1. From
// price 10: 10.8 gives 11, plus 1 is 12. From cost 5: 6, plus 1 is 7. A star level doubles the
// result: 29 × 1.08 = 31.32 gives 31, plus 1 is 32, doubled to 64 at level 9.
INSTANTIATE_TEST_SUITE_P(Tables, DishTableTest,
                         ::testing::Values(
                             // The reference menu: p0 = 10, c0 = 5, thresholds 10, 25, 50.
                             TableCase{"ReferenceMenu",
                                       R"([{"dishType": "Soda", "price": 10, "upgradePrice": 5}])",
                                       "[10, 25, 50]",
                                       {12, 14, 16, 18, 20, 23, 26, 29, 64},
                                       {7, 9, 12, 15, 19, 24, 30, 37, 45},
                                       {9}},
                             // Computed independently: p0 = 7, c0 = 3, thresholds 5 and 12 (stars at levels 4 and 11).
                             TableCase{"SmallStars",
                                       R"([{"dishType": "Fries", "price": 7, "upgradePrice": 3}])",
                                       "[5, 12]",
                                       {9, 11, 13, 30, 33, 37, 41, 45, 50, 55, 120, 131, 142},
                                       {5, 7, 9, 12, 15, 19, 24, 30, 37, 45, 55, 67, 81},
                                       {4, 11}}),
                         [](const ::testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

TEST_F(DishTest, LongRunKeepsTheWidenedFactorsExactly) {
  // Computed independently with the factors 1.0800000429153442 and 1.2000000476837158 in double.
  e.dinerDishes = R"([{"dishType": "Burger", "price": 250, "upgradePrice": 100}])";
  e.dinerMaxLevel = 100;
  StartGame();
  DishCtrl* d = e.Dish(DishType::Burger);
  d->Unlock();
  struct Step {
    int level;
    double price, cost;
  };
  // From level 49 to 50 the price goes 90198 × 1.08 = 97413.84, rounded to 97414, plus 1 = 97415.
  // The tail of the widened cost factor adds about 0.2 to a cost near five million, enough to tip
  // a rounding, so a plain 1.2 could drift away from these figures.
  const Step steps[] = {{49, 90198, 791478}, {50, 97415, 949775}, {60, 210325, 5880786}};
  for (const Step& s : steps) {
    while (d->Level() < s.level) d->Upgrade();
    EXPECT_EQ(BasePrice(*d), s.price) << s.level;
    EXPECT_EQ(d->UpgradePrice(), s.cost) << s.level;
  }
}

TEST_F(DishTest, UnlockOpensTheFirstMachineAndLevels9And49OpenTheNext) {
  StartGame();  // Diner: maximum level 60, so three machine spots per dish
  DishCtrl* soda = e.Dish(DishType::Soda);
  // All spots exist from the start; unlocking and levelling only open them. The count of open
  // machines is therefore still 0 on the next line.
  ASSERT_EQ(soda->CookingPositionCtrl()->Position()->ChildCount(), 3u);
  EXPECT_EQ(OpenMachines(*soda), 0u);
  soda->Unlock();
  // Unlocking moves the dish from -1 (locked) to level 0, and that 0 is saved as well, which keeps
  // a bought dish apart from one never bought.
  EXPECT_EQ(soda->Level(), 0);
  EXPECT_EQ(OpenMachines(*soda), 1u);
  EXPECT_EQ(Prefs::GetLeveDish(DishType::Soda), 0);
  while (soda->Level() < 8) soda->Upgrade();
  EXPECT_EQ(OpenMachines(*soda), 1u);
  EXPECT_TRUE(soda->Upgrade());  // level 9: a star level in this table, and the second machine
  EXPECT_EQ(OpenMachines(*soda), 2u);
  while (soda->Level() < 48) soda->Upgrade();
  EXPECT_EQ(OpenMachines(*soda), 2u);
  soda->Upgrade();
  EXPECT_EQ(OpenMachines(*soda), 3u);
}

// Level 9 opens the second and last spot here. Level 49 would open a third, so reaching it must
// leave the count at 2.
TEST_F(DishTest, LevelUpsPastTheLastMachineSpotOpenNothing) {
  e.dinerMaxLevel = 20;  // two spots per dish
  StartGame();
  DishCtrl* soda = e.Dish(DishType::Soda);
  ASSERT_EQ(soda->CookingPositionCtrl()->Position()->ChildCount(), 2u);
  soda->Unlock();
  while (soda->Level() < 49) soda->Upgrade();  // Upgrade does not stop at the maximum; the panel does
  EXPECT_EQ(OpenMachines(*soda), 2u);
}

TEST_F(DishTest, RestoringASavedLevelEndsExactlyWhereLevellingUpInPlayDoes) {
  // Prices and costs are compared exactly, without a tolerance: a restored dish has to pass
  // through the same roundings as one levelled in play.
  struct Snapshot {
    int level;
    double price, cost;
    size_t machines;
    bool operator==(const Snapshot&) const = default;
  };
  Snapshot restored{}, played{};
  {
    // This world lives in its own block, so it is gone before the fixture's world starts. The
    // saved level is written before Start because the first frame restores from it.
    EconomyWorld saved;
    Prefs::SetLevelDish(DishType::Soda, 12);
    ASSERT_TRUE(saved.Start()) << saved.Error();
    saved.Frames(1);
    const DishCtrl* soda = saved.Dish(DishType::Soda);
    restored = {soda->Level(), BasePrice(*soda), soda->UpgradePrice(), OpenMachines(*soda)};
    // The restore must not count its own steps on top of the saved level: 12 stays 12.
    EXPECT_EQ(Prefs::GetLeveDish(DishType::Soda), 12);
    EXPECT_EQ(saved.Dish(DishType::Fries)->Level(), -1);  // never bought: stays locked
  }
  StartGame();
  DishCtrl* soda = e.Dish(DishType::Soda);
  soda->Unlock();
  for (int i = 0; i < 12; ++i) soda->Upgrade();
  played = {soda->Level(), BasePrice(*soda), soda->UpgradePrice(), OpenMachines(*soda)};
  EXPECT_EQ(restored, played);
  // Level 12 is past 9 but short of 49, so the restore has to open the second machine as well, not
  // just set the number.
  EXPECT_EQ(restored.machines, 2u);
}

TEST_F(DishTest, ASavedLevelPastTheMenusTopIsRestoredAtTheTop) {
  // A hand-edited save once held 2,000,000,000: the start replayed level-ups for minutes. A smaller
  // excess fails as plainly without hanging the test.
  e.dinerMaxLevel = 20;
  // With a maximum of 20 the top level is 19, as levels count from 0. 500 is cut to 19, and the
  // corrected value is written back to the save.
  Prefs::SetLevelDish(DishType::Soda, 500);
  Prefs::SetLevelDish(DishType::Fries, 19);  // the top itself stays
  // The capture has to exist before StartGame, since the message is logged while the levels are
  // restored.
  engine::LogCapture log;
  StartGame();
  EXPECT_EQ(e.Dish(DishType::Soda)->Level(), 19);
  EXPECT_TRUE(e.Dish(DishType::Soda)->IsMaxLevel());
  EXPECT_EQ(Prefs::GetLeveDish(DishType::Soda), 19);
  EXPECT_EQ(e.Dish(DishType::Fries)->Level(), 19);
  EXPECT_TRUE(log.Contains("saved level 500 is past the top level 19"));
}

TEST_F(DishTest, MarkersFollowTheGoldAgainstTheNextCost) {
  StartGame();
  DishCtrl* soda = e.Dish(DishType::Soda);  // unlock 20, first level-up 5; gold starts at 6
  // Gold 6 would cover the first level-up's 5, yet the upgrade marker is hidden: while the dish is
  // locked, both markers wait for the unlock price of 20.
  EXPECT_EQ(MarkersOf(*soda), (Markers{false, false, false}));
  EXPECT_FALSE(soda->CanUnlockOrUpgrade(19));
  EXPECT_TRUE(soda->CanUnlockOrUpgrade(20));

  e.Gold().GoldValueChange(14);  // exactly the unlock price: the level-up marker shows with it
  EXPECT_EQ(MarkersOf(*soda), (Markers{true, true, false}));
  e.Gold().GoldValueChange(-1);
  EXPECT_EQ(MarkersOf(*soda), (Markers{false, false, false}));

  soda->Unlock();
  e.Gold().SetGoldValue(5);  // exactly the first level-up's cost
  EXPECT_TRUE(soda->CanUnlockOrUpgrade(5));
  // The gold is compared as it is, not rounded: 4.5 does not reach a cost of 5, while exactly 5
  // does.
  EXPECT_FALSE(soda->CanUnlockOrUpgrade(4.5));
  EXPECT_EQ(MarkersOf(*soda), (Markers{false, true, true}));
  e.Gold().SetGoldValue(4);
  EXPECT_EQ(MarkersOf(*soda), (Markers{false, false, true}));
}

TEST_F(DishTest, AtTheMaximumLevelTheUpgradeMarkerStaysHiddenAtAnyGold) {
  e.dinerMaxLevel = 10;
  StartGame();
  DishCtrl* soda = e.Dish(DishType::Soda);
  soda->Unlock();
  while (soda->Level() < 8) soda->Upgrade();
  // Far more gold than any cost here, so from now on only the level can hide the marker.
  e.Gold().SetGoldValue(1e9);
  EXPECT_FALSE(soda->IsMaxLevel());
  EXPECT_TRUE(MarkersOf(*soda).upgrade);
  soda->Upgrade();  // level 9 = dishMaxLevel − 1
  EXPECT_TRUE(soda->IsMaxLevel());
  // Checked before the gold is set again, so the level-up itself must hide the marker. The next
  // change of gold must not bring it back.
  EXPECT_FALSE(MarkersOf(*soda).upgrade);
  e.Gold().SetGoldValue(1e12);
  EXPECT_FALSE(MarkersOf(*soda).upgrade);
  EXPECT_TRUE(MarkersOf(*soda).dish);
}

// 1.25 is exact in binary, so 12.5 and 17.5 are true halves. Rounding halves up would give 13 for
// the first, and rounding them down 17 for the second; only half to even gives 12 and 18.
TEST_F(DishTest, GetPriceMultipliesLeftToRightAndRoundsHalvesToEven) {
  e.dishCtrlFields = R"(, "multiProfit": 1.25)";
  e.dinerDishes = R"([{"dishType": "Soda", "price": 5}, {"dishType": "Fries", "price": 7},
                      {"dishType": "Pizza", "price": 10}])";
  StartGame();
  EXPECT_EQ(e.Dish(DishType::Soda)->GetPrice(), 12.0);   // 5 × 1.25 × 2 = 12.5
  EXPECT_EQ(e.Dish(DishType::Fries)->GetPrice(), 18.0);  // 7 × 1.25 × 2 = 17.5
  EXPECT_EQ(e.Dish(DishType::Pizza)->GetPrice(), 25.0);
  EXPECT_EQ(e.Dish(DishType::Pizza)->Price(), 25.0);  // the property reads what a customer pays
}

TEST_F(DishTest, GetPriceWithMultiProfitAndNoTimedBoostIsPriceTimesMultiTimesTwo) {
  e.dishCtrlFields = R"(, "multiProfit": 1.5)";
  StartGame();
  EXPECT_EQ(e.Dish(DishType::Soda)->GetPrice(), 30.0);  // 10 × 1.5 × 2
  e.Boost().StartBoost();                               // vault boost factor 1 while locked: 10 × 1.5 × 4
  EXPECT_EQ(e.Dish(DishType::Soda)->GetPrice(), 60.0);
}

TEST_F(DishTest, ProfitUpgradesMultiplyAndCookingTimeUpgradesHalveForTheirDishOnly) {
  StartGame();
  UpgradeDish sodaTwice = ForDish(DishType::Soda, UpgradeEnum::MULTI_PROFIT, 2);
  // Names Pizza on purpose: MULTI_ALL_PROFIT ignores the dish and reaches all three.
  UpgradeDish allThree = ForDish(DishType::Pizza, UpgradeEnum::MULTI_ALL_PROFIT, 3);
  Upgrade plainProfit;  // a MULTI_PROFIT that names no dish applies to none
  plainProfit.SetUpgradeEnum(UpgradeEnum::MULTI_PROFIT);
  plainProfit.SetValue(5);
  UpgradeDish friesFaster = ForDish(DishType::Fries, UpgradeEnum::COOKING_TIME, 9);
  UpgradeDish chef = ForDish(DishType::Soda, UpgradeEnum::CHEF, 4);
  for (::Upgrade* u : std::vector<::Upgrade*>{&sodaTwice, &sodaTwice, &allThree, &plainProfit, &friesFaster, &chef})
    UpgradeCtrl::OnUpgrade.Raise(*u);
  // Raised twice, the soda upgrade counts twice: 2 × 2 × 3 = 12. The plain upgrade's 5 and the
  // chef's 4 leave no trace.
  EXPECT_FLOAT_EQ(e.Dish(DishType::Soda)->MultiProfit(), 12.0f);
  EXPECT_FLOAT_EQ(e.Dish(DishType::Fries)->MultiProfit(), 3.0f);
  EXPECT_FLOAT_EQ(e.Dish(DishType::Pizza)->MultiProfit(), 3.0f);
  EXPECT_FLOAT_EQ(e.Dish(DishType::Fries)->CookingTime(), 3.5f);  // the value 9 is not used
  EXPECT_FLOAT_EQ(e.Dish(DishType::Soda)->CookingTime(), 4.0f);
  EXPECT_EQ(e.Dish(DishType::Soda)->GetPrice(), 240.0);  // 10 × 12 × 2
}

TEST_F(DishTest, AllProfitSumsUnlockedDishesWithTheFloatRateWidened) {
  StartGame();
  EXPECT_EQ(e.Menu().GetAllProfit(), 0.0);  // nothing unlocked
  DishCtrl* soda = e.Dish(DishType::Soda);
  soda->Unlock();
  // Sets the price before multipliers: 15 × 2 = 30 per dish, and 60 / 4 = 15 dishes a minute make
  // 450.
  soda->SetPrice(15);  // 30 per dish after the permanent doubling, one every 4 s
  EXPECT_EQ(e.Menu().GetAllProfit(), 450.0);
  e.Dish(DishType::Fries)->Unlock();  // 7 × 2 = 14 per dish, one every 7 s: 14 × (float)(60 / 7)
  EXPECT_EQ(e.Menu().GetAllProfit(), 450.0 + 14.0 * 8.5714282989501953125);
  // In double the fries would add exactly 120. The rate rounded to float gives slightly less, and
  // this line fails if the rate is ever computed in double.
  EXPECT_NE(e.Menu().GetAllProfit(), 450.0 + 14.0 * 60.0 / 7.0);
}

TEST_F(DishTest, OrdersCarryTheDishAndOneOrTwoPortions) {
  StartGame();
  DishCtrl* soda = e.Dish(DishType::Soda);
  std::set<int> counts;
  // The portion count varies from order to order, so many are drawn for both 1 and 2 to turn up.
  for (int i = 0; i < 200; ++i) {
    const std::shared_ptr<Order> order = soda->GetOrder();
    EXPECT_EQ(order->DishType(), DishType::Soda);
    EXPECT_EQ(order->Sprite(), soda->DishSprite());
    EXPECT_EQ(order->Price(), 0.0);
    counts.insert(order->Count());
  }
  // Without this, the sprite comparison in the loop would also pass with both sides null.
  EXPECT_NE(soda->DishSprite(), nullptr);
  EXPECT_EQ(counts, (std::set<int>{1, 2}));
}

}  // namespace
