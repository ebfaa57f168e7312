// Bulk buying on the dish panel, through the pointer on the real scene: each amount (x1, x10, up to
// the next star, as many as affordable) against the same levels bought one press at a time in a game
// of its own — the same gold left, gems, saved level, events and effects — and the price the button
// showed against what the press took.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/ui/Button.h"
#include "game/data/NumberFormat.h"
#include "game/data/Prefs.h"
#include "game/data/StarSO.h"
#include "game/economy/BuyAmount.h"
#include "game/economy/DishBulkBuy.h"
#include "game/effects/UpgradeDishEffectSpawner.h"
#include "game/ui/PriceLook.h"
#include "game/ui/UIDishInfo.h"
#include "game/ui/UpgradeDishButton.h"
#include "tests/game/ui/ScreensWorld.h"

namespace {

constexpr double kPlenty = 1e15;

struct BulkCase {
  const char* name;
  int startLevel;
  // The gold held: the cost of this many levels bought one at a time, plus `extra` (kPlenty: plenty).
  int goldForLevels;
  double extra;
  BuyAmount amount;
  int expectLevels;  // 0: nothing is bought
};
void PrintTo(const BulkCase& c, std::ostream* os) { *os << c.name; }

struct Outcome {
  int level = 0;
  int saved = 0;
  double gold = 0;
  double gems = 0;
  int events = 0;
};

// One game in the test restaurant (top level 50, stars at shown levels 10, 25, 50: stored 9, 24, 49),
// the juice at the case's level and the gold the case holds, its panel open.
class Game {
 public:
  explicit Game(const BulkCase& c) {
    s.dinerMaxLevel = 50;
    ok = s.Prepare();
    Prefs::SetIsTutorialUpgrade(true);  // no tutorial step in the way
    ok = ok && s.Begin();
    if (!ok) return;
    s.PassLoading();
    info = s.Scene().FindObjectOfType<UIDishInfo>(true);
    Juice()->SetLevel(c.startLevel);
    double gold = c.extra;
    double cost = Juice()->UpgradePrice();
    for (int i = 0; i < c.goldForLevels; ++i, cost = DishCtrl::NextUpgradePrice(cost)) gold += cost;
    s.SetGold(gold);
    gold0 = gold;
    ok = info && s.TapWorld("Orange_Juice/Spot");
    s.Idle(2);
    connection = UpgradeDishButton::OnUpgradeDish.Subscribe([this] { ++events; });
  }
  DishCtrl* Juice() { return s.Dish(DishType::Orange_Juice); }
  void Press(const char* name) {
    s.Tap(UiTestWorld::CentreOf(s.Find(name)));
    s.Idle();
  }
  void ChooseAmount(BuyAmount amount) {
    for (int i = 0; i < 4 && info->BuyAmount() != amount; ++i) Press("BuyAmountButton");
  }
  Outcome Result() {
    s.IdleSeconds(2);  // the gems fly into the wallet
    Outcome o;
    o.level = Juice()->Level();
    o.saved = Prefs::GetLeveDish(DishType::Orange_Juice);
    o.gold = s.Gold();
    o.gems = GemCtrl::Instance()->Value();
    o.events = events;
    return o;
  }

  ScreensWorld s;
  bool ok = false;
  UIDishInfo* info = nullptr;
  double gold0 = 0;
  int events = 0;
  engine::ScopedConnection connection;
};

class DishBulkBuyTest : public ::testing::TestWithParam<BulkCase> {};

TEST_P(DishBulkBuyTest, BuysWhatOnePressAtATimeWouldAtThePriceItShows) {
  const BulkCase& c = GetParam();
  std::optional<Outcome> single;
  if (c.expectLevels > 0) {
    Game one(c);
    ASSERT_TRUE(one.ok) << one.s.Error();
    for (int i = 0; i < c.expectLevels; ++i) one.Press("UpgradeButton");
    single = one.Result();
    ASSERT_EQ(single->level, c.startLevel + c.expectLevels) << "the reference bought every level one at a time";
  }

  Game bulk(c);
  ASSERT_TRUE(bulk.ok) << bulk.s.Error();
  bulk.ChooseAmount(c.amount);
  ASSERT_EQ(bulk.info->BuyAmount(), c.amount);
  EXPECT_EQ(bulk.info->BuyAmountText()->GetText(), UIDishInfo::BuyAmountLabel(c.amount));
  const std::string shownPrice = bulk.info->UpgradePriceText()->GetText();
  const std::string shownCount = bulk.info->CountText()->GetText();
  const engine::Button* button = bulk.info->LevelUpButton()->Button();
  const bool looksAffordable = !PriceLook::CannotAfford(*button);
  bulk.Press("UpgradeButton");
  const int stars = ScreensWorld::LevelUpEffectsShown(UpgradeDishEffectSpawner::UpStarEffect);
  const int plain = ScreensWorld::LevelUpEffectsShown(UpgradeDishEffectSpawner::UpgradeDishEffect);
  const Outcome got = bulk.Result();

  if (c.expectLevels == 0) {
    EXPECT_FALSE(looksAffordable);
    EXPECT_EQ(got.level, c.startLevel);
    EXPECT_DOUBLE_EQ(got.gold, bulk.gold0);
    EXPECT_EQ(got.events, 0);
    return;
  }
  EXPECT_TRUE(looksAffordable);
  EXPECT_EQ(got.level, single->level);
  EXPECT_EQ(got.saved, single->saved);
  EXPECT_DOUBLE_EQ(got.gold, single->gold) << "the same gold taken as level after level";
  EXPECT_DOUBLE_EQ(got.gems, single->gems) << "one gem per star level on the way";
  EXPECT_EQ(got.events, c.expectLevels) << "OnUpgradeDish once per level";
  EXPECT_EQ(shownPrice, NumberFormat::Format(bulk.gold0 - got.gold)) << "the price shown is the price taken";
  EXPECT_EQ(shownCount, c.expectLevels > 1 ? "+" + std::to_string(c.expectLevels) + " levels" : "");
  // One effect per press: the star effect when some level on the way was a star level.
  const StarSO* table = bulk.info->StarSO();
  bool crossedStar = false;
  for (int l = c.startLevel + 1; l <= c.startLevel + c.expectLevels; ++l)
    crossedStar = crossedStar || table->IsX2Profit(l);
  EXPECT_EQ(stars, crossedStar ? 1 : 0);
  EXPECT_EQ(plain, crossedStar ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Amounts, DishBulkBuyTest,
                         ::testing::Values(BulkCase{"OneLevel", 0, 0, kPlenty, BuyAmount::ONE, 1},
                                           BulkCase{"TenAcrossTheFirstStar", 0, 0, kPlenty, BuyAmount::TEN, 10},
                                           BulkCase{"TenWithGoldForSevenBuysSeven", 0, 7, 0, BuyAmount::TEN, 7},
                                           BulkCase{"TenWithGoldForNoneBuysNothing", 0, 0, 0, BuyAmount::TEN, 0},
                                           BulkCase{"NextStarFromLevelThree", 3, 0, kPlenty, BuyAmount::NEXT_STAR, 6},
                                           BulkCase{"NextStarFromAStarLevel", 9, 0, kPlenty, BuyAmount::NEXT_STAR, 15},
                                           BulkCase{"TenStopsAtTheTopLevel", 45, 0, kPlenty, BuyAmount::TEN, 4},
                                           BulkCase{"MaxBuysWhatTheGoldCovers", 0, 12, 0, BuyAmount::MAX, 12},
                                           BulkCase{"MaxAtTheTopBuysNothing", 49, 0, kPlenty, BuyAmount::MAX, 0}),
                         [](const ::testing::TestParamInfo<BulkCase>& info) { return std::string(info.param.name); });

// The plan alone: what it shows when the gold covers nothing, and a price with a half that the
// wallet rounds (a definition may start a dish at a fractional cost).
TEST(DishBulkBuyPlanTest, ShowsTheAimsPriceWhenNothingIsAffordableAndChargesAsTheWalletRounds) {
  StarSO stars;
  stars.SetLevelStar({10, 25, 50});
  const BulkBuyPlan none = DishBulkBuy::Plan(0, 5, 49, &stars, 4, BuyAmount::TEN);
  EXPECT_FALSE(none.affordable);
  EXPECT_EQ(none.levels, 10);
  double ten = 0, cost = 5;
  for (int i = 0; i < 10; ++i, cost = DishCtrl::NextUpgradePrice(cost)) ten += cost;
  EXPECT_DOUBLE_EQ(none.cost, ten);
  const BulkBuyPlan max = DishBulkBuy::Plan(0, 5, 49, &stars, 4, BuyAmount::MAX);
  EXPECT_EQ(max.levels, 1) << "MAX with nothing affordable shows one level";
  EXPECT_DOUBLE_EQ(max.cost, 5);

  // A price of 2.5 is taken as 2 (halves to even), and the next level (4) is bought only if the
  // gold left covers it.
  const BulkBuyPlan half = DishBulkBuy::Plan(0, 2.5, 49, &stars, 2.5, BuyAmount::TEN);
  EXPECT_EQ(half.levels, 1);
  EXPECT_DOUBLE_EQ(half.cost, 2);
  EXPECT_EQ(DishBulkBuy::Aim(47, 49, nullptr, BuyAmount::NEXT_STAR), 2) << "no star table: up to the top";
  EXPECT_EQ(DishBulkBuy::Aim(49, 49, &stars, BuyAmount::ONE), 0);
}

}  // namespace
