// The dish panels on the real scene, opened by tapping a dish: the info panel's labels, stars and
// level-up button, the star-level reward and badges, the panel kept on screen, what refreshes it; the
// unlock panel.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "game/data/Constant.h"
#include "game/data/NumberFormat.h"
#include "game/data/NumberText.h"
#include "game/data/Prefs.h"
#include "game/data/StarSO.h"
#include "game/data/Upgrade.h"
#include "game/economy/BoostCtrl.h"
#include "game/effects/StarDishSpawner.h"
#include "game/effects/UpgradeDishEffectSpawner.h"
#include "game/presentation/TouchCameraCtrl.h"
#include "game/ui/BaseUIDish.h"
#include "game/ui/UIDishInfo.h"
#include "game/ui/UIUnlock.h"
#include "game/ui/UpgradeDishButton.h"
#include "tests/game/RecordingPlatformScope.h"
#include "tests/game/ui/ScreensWorld.h"

namespace {

// Pure geometry: where the container goes for a panel point at viewport x `a`.
struct OffsetCase {
  float a;
  float expected;
};
void PrintTo(const OffsetCase& c, std::ostream* os) {
  *os << "at " << ::testing::PrintToString(c.a) << " -> " << ::testing::PrintToString(c.expected);
}

class ContainerOffsetTest : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(ContainerOffsetTest, EndsOneHundredthOfTheWidthFromTheEdgeItWouldCross) {
  // A 1080-wide UI and a 680-wide container: 340 either side of the point.
  EXPECT_NEAR(BaseUIDish::ContainerOffset(GetParam().a, 1080, 680), GetParam().expected, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ContainerOffsetTest,
                         ::testing::Values(OffsetCase{0.1f, 340 - 108 + 10.8f},         // left edge: 10.8 from it
                                           OffsetCase{0.5f, 0.0f},                      // middle: centred
                                           OffsetCase{0.4f, 0.0f},                      // 432 ≥ 340: fits
                                           OffsetCase{0.9f, 1080 - 340 - 972 - 10.8f},  // right edge
                                           OffsetCase{0.65f, 0.0f}));

class DishPanelTest : public ::testing::Test {
 protected:
  // The test restaurant (top level 50, stars at shown levels 10, 25, 50) with the loading passed.
  void Start(int maxLevel = 50) {
    s.dinerMaxLevel = maxLevel;
    ASSERT_TRUE(s.Prepare()) << s.Error();
    Prefs::SetIsTutorialUpgrade(true);  // no tutorial step in the way
    ASSERT_TRUE(s.Begin());
    s.PassLoading();
    info = s.Scene().FindObjectOfType<UIDishInfo>(true);
    unlock = s.Scene().FindObjectOfType<UIUnlock>(true);
    cam = s.Scene().FindObjectOfType<TouchCameraCtrl>();
    ASSERT_TRUE(info && unlock && cam);
  }
  DishCtrl* Juice() { return s.Dish(DishType::Orange_Juice); }
  // Taps the dish's stand and lets the panel settle.
  void TapDish(const char* name = "Orange_Juice") {
    ASSERT_TRUE(s.TapWorld(std::string(name) + "/Spot"));
    s.Idle(2);
  }
  // A tap elsewhere on the restaurant (a floor spot with nothing to pick).
  void TapFloor() {
    s.Tap(ScreensWorld::ScreenOfWorld({0.0f, -4.0f, 0.0f}));
    s.Idle();
  }
  void LevelUp() {
    s.Tap(UiTestWorld::CentreOf(info->LevelUpButton()->Object()));
    s.Idle();
  }
  std::string Text(engine::Text* t) const { return t ? t->GetText() : "<none>"; }
  static int EffectsShown(std::string_view name) { return ScreensWorld::LevelUpEffectsShown(name); }

  ScreensWorld s;
  UIDishInfo* info = nullptr;
  UIUnlock* unlock = nullptr;
  TouchCameraCtrl* cam = nullptr;
};

TEST_F(DishPanelTest, AnUnlockedDishShowsItsLevelPlusOneProfitCostAndCookingTime) {
  Start();
  Juice()->Unlock();
  TapDish();
  ASSERT_TRUE(info->Object()->ActiveInScene());
  EXPECT_EQ(info->Dish(), Juice());
  EXPECT_EQ(Text(info->LevelText()), "Level 1");
  EXPECT_EQ(Text(info->PriceText()), NumberFormat::Format(Juice()->Price()));
  EXPECT_EQ(Text(info->UpgradePriceText()), NumberFormat::Format(Juice()->UpgradePrice()));
  EXPECT_EQ(Text(info->CookingTimeText()), NumberText::DisplayFloat(Juice()->CookingTime()) + "s");
  EXPECT_FLOAT_EQ(info->Fill()->FillAmount(), info->StarSO()->GetProgressInLevel(0));
  EXPECT_EQ(info->StarSpawner()->Star(), 1);
  EXPECT_FALSE(info->ProfitBonus()->ActiveSelf());
  EXPECT_FALSE(info->MachineBonus()->ActiveSelf());
  EXPECT_TRUE(cam->IsShowInfo());
}

TEST_F(DishPanelTest, TheLevelUpButtonNeedsTheGoldAndTakesTheOldPrice) {
  Start();
  Juice()->Unlock();
  s.SetGold(0);
  TapDish();
  engine::Button* button = info->LevelUpButton()->Button();
  EXPECT_FALSE(button->Interactable());
  const double price = Juice()->UpgradePrice();
  s.SetGold(price);
  EXPECT_TRUE(button->Interactable());
  int raised = 0;
  engine::ScopedConnection c = UpgradeDishButton::OnUpgradeDish.Subscribe([&] { ++raised; });
  LevelUp();
  EXPECT_EQ(Juice()->Level(), 1);
  EXPECT_DOUBLE_EQ(s.Gold(), 0);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(Text(info->LevelText()), "Level 2");
  EXPECT_EQ(EffectsShown(UpgradeDishEffectSpawner::UpgradeDishEffect), 1);
  EXPECT_FALSE(button->Interactable());          // the next level costs more than nothing
  EXPECT_TRUE(info->Object()->ActiveInScene());  // a press on the panel keeps it open
}

TEST_F(DishPanelTest, AStarLevelGivesOneGemTheStarEffectAndTheBadgesForASecond) {
  Start();
  Juice()->SetLevel(8);  // the next level is stored 9: shown 10, a star and a second machine
  TapDish();
  s.SetGold(1e9);
  const double gems = GemCtrl::Instance()->Value();
  LevelUp();
  EXPECT_EQ(Juice()->Level(), 9);
  EXPECT_EQ(EffectsShown(UpgradeDishEffectSpawner::UpStarEffect), 1);
  EXPECT_EQ(EffectsShown(UpgradeDishEffectSpawner::UpgradeDishEffect), 0);
  EXPECT_TRUE(info->ProfitBonus()->ActiveSelf());
  EXPECT_TRUE(info->MachineBonus()->ActiveSelf());
  EXPECT_EQ(info->StarSpawner()->Star(), 2);
  s.IdleSeconds(0.9);
  EXPECT_TRUE(info->ProfitBonus()->ActiveSelf());
  s.IdleSeconds(0.2);
  EXPECT_FALSE(info->ProfitBonus()->ActiveSelf());
  EXPECT_FALSE(info->MachineBonus()->ActiveSelf());
  s.IdleSeconds(1.5);  // the gem has flown into the wallet
  EXPECT_DOUBLE_EQ(GemCtrl::Instance()->Value(), gems + 1);

  // The next level is ordinary: no gem, no star effect, no badge.
  LevelUp();
  s.IdleSeconds(2.0);
  EXPECT_EQ(Juice()->Level(), 10);
  EXPECT_DOUBLE_EQ(GemCtrl::Instance()->Value(), gems + 1);
  EXPECT_FALSE(info->ProfitBonus()->ActiveSelf());
}

TEST_F(DishPanelTest, AStarLevelVibratesOnceAndAnOrdinaryLevelNot) {
  RecordingPlatformScope device;
  Start();
  Juice()->SetLevel(7);  // stored 8 is ordinary, stored 9 (shown 10) a star level
  TapDish();
  s.SetGold(1e9);
  LevelUp();
  EXPECT_EQ(device.Pulses(), 0);
  LevelUp();
  EXPECT_EQ(Juice()->Level(), 9);
  EXPECT_EQ(device.Pulses(), 1);
}

TEST_F(DishPanelTest, StoredLevel49ShowsTheMachineBadge) {
  Start();
  Juice()->SetLevel(47);
  TapDish();
  s.SetGold(1e12);
  LevelUp();  // 48: nothing special
  EXPECT_FALSE(info->MachineBonus()->ActiveSelf());
  // The last star table entry is 50: the button stops below stored level 49.
  EXPECT_TRUE(info->LevelUpButton()->Button()->Interactable());
  LevelUp();
  EXPECT_EQ(Juice()->Level(), Constant::UNLOCK_MACHINE_3);
  EXPECT_TRUE(info->MachineBonus()->ActiveSelf());
  EXPECT_TRUE(info->ProfitBonus()->ActiveSelf());  // shown 50 is a star level too
  EXPECT_FALSE(info->LevelUpButton()->Button()->Interactable());
}

TEST_F(DishPanelTest, AtTheTopLevelTheButtonIsOffTheMarkShownAndAPressDoesNothing) {
  Start(9);  // stored levels 0..8
  Juice()->SetLevel(8);
  TapDish();
  s.SetGold(1e9);
  EXPECT_TRUE(Juice()->IsMaxLevel());
  EXPECT_FALSE(info->LevelUpButton()->Button()->Interactable());
  EXPECT_TRUE(info->LevelUpButton()->Max()->ActiveSelf());
  EXPECT_FLOAT_EQ(info->Fill()->FillAmount(), 1.0f);
  int raised = 0;
  engine::ScopedConnection c = UpgradeDishButton::OnUpgradeDish.Subscribe([&] { ++raised; });
  info->LevelUpButton()->OnClick();  // even a click from code
  EXPECT_EQ(Juice()->Level(), 8);
  EXPECT_DOUBLE_EQ(s.Gold(), 1e9);
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(EffectsShown(UpgradeDishEffectSpawner::UpgradeDishEffect), 0);
}

TEST_F(DishPanelTest, PanelsOverEdgeDishesEndAHundredthOfTheWidthFromTheEdge) {
  Start();
  for (DishType t : {DishType::Orange_Juice, DishType::Soda, DishType::Hot_Dog, DishType::Fries}) s.Dish(t)->Unlock();
  const float w = static_cast<float>(engine::Screen::Width());
  struct Case {
    const char* dish;
    int edge;  // -1 left, +1 right
  };
  for (const Case c : {Case{"Orange_Juice", -1}, Case{"Fries", +1}}) {
    SCOPED_TRACE(c.dish);
    TapDish(c.dish);
    ASSERT_TRUE(info->Object()->ActiveInScene());
    const engine::Rect r = info->Container()->ScreenRect();
    const float edge = c.edge < 0 ? r.x : w - (r.x + r.width);
    EXPECT_NEAR(edge, 0.01f * w, 1.0f);
    TapFloor();
    EXPECT_FALSE(info->Object()->ActiveInScene());
  }
  // A dish whose panel fits where it stands: centred on the dish.
  info->Object()->SetPosition({0.0f, 2.0f, 0.0f});
  info->SetDish(s.Dish(DishType::Soda));
  EXPECT_FLOAT_EQ(info->Container()->AnchoredPosition().x, 0.0f);
}

TEST_F(DishPanelTest, OnlyProfitAndCookingUpgradesRefreshThePanelAndABoostOnlyTheProfit) {
  Start();
  Juice()->Unlock();
  TapDish();
  const std::string cost = Text(info->UpgradePriceText());
  // Changes that announce nothing, to see what each event redraws.
  Juice()->SetUpgradePrice(123456);
  Juice()->SetCookingTime(1.5f);

  Upgrade staff;
  staff.SetUpgradeEnum(UpgradeEnum::STAFF);
  UpgradeCtrl::OnUpgrade.Raise(staff);
  EXPECT_EQ(Text(info->UpgradePriceText()), cost);

  BoostCtrl::Instance()->StartBoost();
  EXPECT_EQ(Text(info->PriceText()), NumberFormat::Format(Juice()->Price()));
  EXPECT_EQ(Text(info->UpgradePriceText()), cost);

  UpgradeDish faster;
  faster.SetUpgradeEnum(UpgradeEnum::COOKING_TIME);
  faster.SetDishType(DishType::Orange_Juice);
  UpgradeCtrl::OnUpgrade.Raise(faster);
  EXPECT_EQ(Text(info->CookingTimeText()), NumberText::DisplayFloat(Juice()->CookingTime()) + "s");
  EXPECT_EQ(Text(info->UpgradePriceText()), NumberFormat::Format(123456));
}

TEST_F(DishPanelTest, ALockedDishThePlayerCanPayForOpensTheUnlockPanel) {
  Start();
  DishCtrl* soda = s.Dish(DishType::Soda);
  ASSERT_EQ(soda->Level(), -1);
  s.SetGold(soda->UnlockPrice() - 1);
  TapDish("Soda");
  EXPECT_FALSE(unlock->Object()->ActiveInScene());  // can't pay: nothing shown...
  EXPECT_TRUE(cam->IsShowInfo());
  TapFloor();
  EXPECT_FALSE(cam->IsShowInfo());  // ...and the next release elsewhere only clears the request

  s.SetGold(soda->UnlockPrice() + 3);
  TapDish("Soda");
  ASSERT_TRUE(unlock->Object()->ActiveInScene());
  EXPECT_EQ(Text(unlock->PriceUnlockText()), NumberFormat::Format(soda->UnlockPrice()));
  engine::SceneObject* button = s.Find("UnlockButton");
  s.Tap(UiTestWorld::CentreOf(button));
  s.Idle();
  EXPECT_EQ(soda->Level(), 0);
  EXPECT_DOUBLE_EQ(s.Gold(), 3);
  EXPECT_EQ(Prefs::GetLeveDish(DishType::Soda), 0);
  EXPECT_FALSE(unlock->Object()->ActiveInScene());
  EXPECT_FALSE(cam->IsShowInfo());
}

}  // namespace
