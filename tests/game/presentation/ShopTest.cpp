// The shop: pack sizes from the menu's gold per minute (10 without a dish), fixed while it is open;
// pack buttons gated by the gems; "Not Enough Gem"; the daily free gems by UTC day of the month.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "game/data/Prefs.h"
#include "game/presentation/BuyGoldNormalButton.h"
#include "game/presentation/BuyGoldX2Button.h"
#include "game/presentation/BuyGoldX5Button.h"
#include "game/presentation/FreeGemButton.h"
#include "game/presentation/OpenShopEndButton.h"
#include "game/presentation/ShopPopup.h"
#include "tests/game/e2e/RewardsWorld.h"

namespace {

class ShopTest : public ::testing::Test {
 protected:
  // Fields of the world such as the dish price must be set before this call, which starts it. The
  // gems are set before the popup is shown, so the buttons open already gated by that amount.
  void Begin(double gems = 0) {
    ASSERT_TRUE(r.Start()) << r.Error();
    GemCtrl::Instance()->SetGemValue(gems);
    r.Seconds(1.2);
    PopupManager::Instance()->ShowPopup(PopupName::SHOP);
    r.Frames(1);
  }
  template <class T>
  T* Pack() const {
    return r.w.scene->FindObjectOfType<T>();
  }
  template <class T>
  bool Interactable() const {
    return Pack<T>()->Button()->IsInteractable();
  }
  ShopPopup* Shop() const { return r.Popup<ShopPopup>(PopupName::SHOP); }
  RewardsWorld r;
};

TEST_F(ShopTest, WithoutADishThePacksAre10_20And50) {
  r.dishUnlocked = false;
  Begin(100);
  EXPECT_EQ(r.TextOf("NormalGoldText"), "10");
  EXPECT_EQ(r.TextOf("X2GoldText"), "20");
  EXPECT_EQ(r.TextOf("X5GoldText"), "50");
  const double gold = r.Gold();
  Pack<BuyGoldX5Button>()->Button()->Click();
  EXPECT_DOUBLE_EQ(r.Gold(), gold + 50);
  // The largest pack costs 70 gems: 100 - 70 = 30.
  EXPECT_DOUBLE_EQ(r.Gem(), 30);
}

TEST_F(ShopTest, PacksAreMinutesOfTheMenusGold) {
  r.dishPrice = 225;  // 450 a minute
  // Exactly the price of all three packs, 30 + 45 + 70, so the last purchase leaves 0.
  Begin(145);
  EXPECT_EQ(r.TextOf("NormalGoldText"), "450");
  EXPECT_EQ(r.TextOf("X2GoldText"), "900");
  // Five minutes at 450 make 2250, which the label shortens; the gold added below is the full
  // 2250.
  EXPECT_EQ(r.TextOf("X5GoldText"), "2.25K");
  const double gold = r.Gold();
  Pack<BuyGoldNormalButton>()->Button()->Click();
  Pack<BuyGoldX2Button>()->Button()->Click();
  Pack<BuyGoldX5Button>()->Button()->Click();
  EXPECT_DOUBLE_EQ(r.Gold(), gold + 450 + 900 + 2250);
  EXPECT_DOUBLE_EQ(r.Gem(), 0);
}

TEST_F(ShopTest, ThePackSizeIsFixedWhileTheShopIsOpen) {
  r.dishPrice = 225;
  Begin(100);
  RestaurantCtrl::Instance()->MenuCtrl()->ListDish()[0]->SetLevel(5);
  // Makes sure the new level really raised the profit above 450; otherwise an unchanged pack size
  // would prove nothing.
  ASSERT_GT(r.Profit(), 450);
  const double gold = r.Gold();
  Pack<BuyGoldNormalButton>()->Button()->Click();
  EXPECT_DOUBLE_EQ(r.Gold(), gold + 450);
  PopupManager::Instance()->HidePopup(PopupName::SHOP);
  r.Seconds(0.5);
  PopupManager::Instance()->ShowPopup(PopupName::SHOP);
  EXPECT_DOUBLE_EQ(Shop()->Profit(), r.Profit()) << "recomputed on the next show";
}

TEST_F(ShopTest, ThirtyGemsBuyOnlyTheSmallPackThenNothing) {
  Begin(30);
  EXPECT_TRUE(Interactable<BuyGoldNormalButton>());
  EXPECT_FALSE(Interactable<BuyGoldX2Button>());
  EXPECT_FALSE(Interactable<BuyGoldX5Button>());
  ASSERT_TRUE(r.Tap(Pack<BuyGoldNormalButton>()->Object()));
  EXPECT_DOUBLE_EQ(r.Gem(), 0);
  EXPECT_FALSE(Interactable<BuyGoldNormalButton>());
  EXPECT_FALSE(Interactable<BuyGoldX2Button>());
  EXPECT_FALSE(Interactable<BuyGoldX5Button>());
  // Adds 45 to a balance of 0, which is exactly the price of the middle pack: having just enough
  // counts as enough.
  GemCtrl::Instance()->GemValueChange(45);
  EXPECT_TRUE(Interactable<BuyGoldX2Button>()) << "follows every gem change";
}

TEST_F(ShopTest, APressWithoutEnoughGemsChangesNothingAndSaysSo) {
  // One gem short of the middle pack's 45.
  Begin(44);
  const double gold = r.Gold();
  ASSERT_TRUE(r.Tap(Pack<BuyGoldX2Button>()->Object()));  // not interactable: nothing
  Pack<BuyGoldX2Button>()->OnClick();                     // a press that still arrives
  EXPECT_DOUBLE_EQ(r.Gold(), gold);
  EXPECT_DOUBLE_EQ(r.Gem(), 44);
  // One message for two presses: the tap on the disabled button is silent, and only the direct
  // call reports the shortage.
  EXPECT_EQ(r.Toasts("Not Enough Gem"), 1);
}

TEST(ShopDayTest, SecondsToTheNextUtcDay) {
  // Midnight itself counts as the start of a day, so a full day remains and not 0.
  EXPECT_DOUBLE_EQ(ShopPopup::SecondsToNextUtcDay(0), 86400);
  // The start clock is at 12:00 UTC; 43140 seconds are 11 h 59 min, which gives 23:59 and leaves
  // 60 seconds.
  EXPECT_DOUBLE_EQ(ShopPopup::SecondsToNextUtcDay(GameTestWorld::kStartClock + 43140), 60);
  // Noon on the day before the epoch. The next midnight is at 0, so 43200 remain; a plain
  // remainder of a negative time would be negative and give too much.
  EXPECT_DOUBLE_EQ(ShopPopup::SecondsToNextUtcDay(-43200), 43200);
  EXPECT_DOUBLE_EQ(ShopPopup::SecondsToNextUtcDay(86399.5), 0.5);
}

TEST(ShopDayTest, UtcDayOfMonth) {
  struct Case {
    double seconds;
    int day;
  };
  // The edges of the calendar: the epoch, a leap day (29 February 2024), the last second of 2026
  // and the first of 2027, and a time before the epoch, which falls on 31 December.
  for (const Case c : {Case{0, 1}, Case{GameTestWorld::kStartClock, 23}, Case{1709193600, 29}, Case{1798761599, 31},
                       Case{1798761600, 1}, Case{-43200, 31}, Case{1801828800, 5}})
    EXPECT_EQ(ShopPopup::UtcDayOfMonth(c.seconds), c.day) << c.seconds;
}

TEST_F(ShopTest, FreeGemsAfterAnAdAreOfferedAgainTheNextUtcDay) {
  engine::Clock::Set(GameTestWorld::kStartClock + 43140);  // 23:59 UTC
  Begin();
  ASSERT_TRUE(r.Shown("FreeGemButton"));
  r.WaitForAd();
  ASSERT_TRUE(r.Tap("FreeGemButton"));
  // A second tap while the first ad is still pending must not ask for another, hence the single
  // request below.
  ASSERT_TRUE(r.Tap("FreeGemButton"));
  EXPECT_EQ(r.network.ShowRequests(engine::AdFormat::Rewarded), 1);
  r.WatchAd();
  EXPECT_DOUBLE_EQ(r.Gem(), 5);
  // What is saved is the day of the month alone, without month or year.
  EXPECT_EQ(Prefs::DayGetFreeGem(), 23);
  EXPECT_FALSE(r.Shown("FreeGemButton"));
  // The row stays and counts down to the next UTC day; at midnight the button comes back by itself.
  EXPECT_TRUE(r.Shown("FreeGem"));
  EXPECT_TRUE(r.Shown("NextGift"));
  EXPECT_EQ(r.TextOf("NextGiftText"), "1m 00s");
  engine::Clock::Advance(30);
  r.Frames(1);
  EXPECT_EQ(r.TextOf("NextGiftText"), "30s");
  engine::Clock::Advance(30);  // 00:00 UTC
  r.Frames(1);
  EXPECT_TRUE(r.Shown("FreeGemButton"));
  EXPECT_FALSE(r.Shown("NextGift"));
  PopupManager::Instance()->HidePopup(PopupName::SHOP);
  r.Seconds(0.5);
  PopupManager::Instance()->ShowPopup(PopupName::SHOP);
  EXPECT_TRUE(r.Shown("FreeGemButton"));
}

TEST_F(ShopTest, TheSameDayOfTheNextMonthIsNotOffered) {
  // Only the number 5 is stored, so a claim from an earlier month matches 5 February and the
  // button stays hidden.
  Prefs::SetDayGetFreeGem(5);
  engine::Clock::Set(1801828800);  // 2027-02-05 12:00 UTC
  Begin();
  EXPECT_FALSE(r.Shown("FreeGemButton"));
}

TEST_F(ShopTest, AFreeGemAdClosedEarlyGivesNothingUntilFocusReturns) {
  // The ad ends before its reward is earned, so the gems stay at the 0 that Begin() sets and the
  // offer is not used up.
  r.network.Settings().closeEarly = true;
  Begin();
  r.WaitForAd();
  ASSERT_TRUE(r.Tap("FreeGemButton"));
  r.WatchAd();
  EXPECT_DOUBLE_EQ(r.Gem(), 0);
  EXPECT_TRUE(r.Shown("FreeGemButton"));
  FreeGemButton* button = r.w.scene->FindObjectOfType<FreeGemButton>();
  // The button still counts as pressed after the failed ad; losing and regaining focus is what
  // clears it.
  EXPECT_TRUE(button->IsClick());
  engine::Application::SetFocus(false);
  engine::Application::SetFocus(true);
  EXPECT_FALSE(button->IsClick());
}

TEST_F(ShopTest, TheSecondEntryOpensTheShopAtTheEndOfItsList) {
  // Begin() is not used here because it would show the shop itself; the entry has to be what opens
  // it.
  ASSERT_TRUE(r.Start()) << r.Error();
  auto* entry = r.w.scene->CreateObject("ShopEnd")->AddComponent<OpenShopEndButton>();
  entry->OnClick();
  r.Frames(1);
  ASSERT_NE(Shop(), nullptr);
  EXPECT_TRUE(r.Shown("ShopPopup"));
  ASSERT_NE(Shop()->ScrollRect(), nullptr);
  // A normalized position of 0 is the bottom of the list, 1 the top.
  EXPECT_FLOAT_EQ(Shop()->ScrollRect()->VerticalNormalizedPosition(), 0.0f);
}

}  // namespace
