// The home overlay on the real scene: entries gated by progress, counters that keep up with the wallet
// also across a time out of view, and the boost captions.
#include <gtest/gtest.h>

#include "game/data/NumberText.h"
#include "game/data/Prefs.h"
#include "game/economy/BoostCtrl.h"
#include "game/economy/VaultCtrl.h"
#include "game/presentation/TutorialManager.h"
#include "game/ui/HomePopup.h"
#include "tests/game/ui/ScreensWorld.h"

namespace {

// Checks which home entries show at a given point of progress, and what the gold, gem and boost
// captions read. The gate cases save city, restaurant and tutorial flag before the scene starts,
// so the overlay has to settle its entries from saved progress. The HomeScreenTest cases start
// from a fresh world instead and change the tutorial, wallet or vault while the overlay is up,
// reading captions back by object name.
struct GateCase {
  int city;
  int restaurant;
  bool tutorialUpgrade;
  bool later;  // shops and vault
};

// gtest picks this up by its name and signature to describe a failing case; `later` is left out
// because city and restaurant already decide it.
void PrintTo(const GateCase& c, std::ostream* os) {
  *os << "city " << c.city << " restaurant " << c.restaurant << (c.tutorialUpgrade ? " after" : " before")
      << " the upgrade tutorial";
}

class HomeGateTest : public ::testing::TestWithParam<GateCase> {};

TEST_P(HomeGateTest, EntriesFollowTheRestaurantAndTheUpgradeTutorial) {
  const GateCase c = GetParam();
  ScreensWorld s;
  Prefs::SetCity(c.city);
  Prefs::SetRestaurant(c.restaurant);
  // Progress goes in between making the world and starting it; no tutorial event is raised here,
  // unlike in the bottom row test below.
  Prefs::SetIsTutorialUpgrade(c.tutorialUpgrade);
  ASSERT_TRUE(s.Start()) << s.Error();
  s.Idle(2);
  HomePopup* home = s.Scene().FindObjectOfType<HomePopup>();
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->ShopButton()->ActiveSelf(), c.later);
  EXPECT_EQ(home->ShopEndButton()->ActiveSelf(), c.later);
  EXPECT_EQ(home->ShopGoldButton()->ActiveSelf(), c.later) << "the gold \"+\" with the shop";
  EXPECT_EQ(home->VaultButton()->ActiveSelf(), c.later);
  EXPECT_EQ(home->RenovateButton()->ActiveSelf(), c.tutorialUpgrade);
  EXPECT_EQ(home->UpgradesButton()->ActiveSelf(), c.tutorialUpgrade);
  EXPECT_EQ(home->BoostButton()->ActiveSelf(), c.tutorialUpgrade);
}

// `later` holds as soon as city or restaurant is above 0, whatever the tutorial flag says. {1, 0}
// is the telling case: the restaurant index is back at 0, yet shops and vault stay open because
// the city is not the first.
INSTANTIATE_TEST_SUITE_P(Cases, HomeGateTest,
                         ::testing::Values(GateCase{0, 0, false, false}, GateCase{0, 0, true, false},
                                           GateCase{0, 1, false, true}, GateCase{0, 1, true, true},
                                           GateCase{1, 0, false, true}, GateCase{1, 2, true, true}));

// Each counter's "+" opens the shop once the shop is open to the player, and draws its own sign.
TEST(HomeCounterPlusTest, TheGoldAndGemPlusOpenTheShop) {
  for (const char* plus : {"ShopGoldButton", "ShopEndButton"}) {
    SCOPED_TRACE(plus);
    // A new world for each sign: the first tap leaves ShopPopup open, which would let the second
    // check pass without its own tap working.
    ScreensWorld s;
    Prefs::SetRestaurant(1);
    Prefs::SetIsTutorialUpgrade(true);
    Prefs::SetIsTutorialVault(true);  // both tutorials behind this player
    ASSERT_TRUE(s.Start()) << s.Error();
    s.PassLoading();
    engine::SceneObject* button = s.Find(plus);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->FindChild("Plus")->ActiveInScene());
    ASSERT_TRUE(s.TapObject(plus));
    s.IdleSeconds(0.5);
    EXPECT_TRUE(s.Shown("ShopPopup"));
  }
}

class HomeScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(s.Start()) << s.Error();
    s.Idle(2);
    home = s.Scene().FindObjectOfType<HomePopup>();
    ASSERT_NE(home, nullptr);
  }
  // The named object must exist and carry a Text, since both pointers are used directly.
  std::string TextOf(std::string_view name) { return s.Find(name)->GetComponent<engine::Text>()->GetText(); }

  ScreensWorld s;
  HomePopup* home = nullptr;
};

TEST_F(HomeScreenTest, TheBottomRowAppearsWhenTheUpgradeTutorialStarts) {
  EXPECT_FALSE(home->UpgradesButton()->ActiveSelf());
  Prefs::SetIsTutorialUpgrade(true);
  // The flag is saved before the event is raised, so a listener that reads the saved progress
  // finds the tutorial already done.
  TutorialManager::OnShowTutorialUpgrade.Raise();
  EXPECT_TRUE(home->UpgradesButton()->ActiveSelf());
  EXPECT_TRUE(home->RenovateButton()->ActiveSelf());
  EXPECT_TRUE(home->BoostButton()->ActiveSelf());
  EXPECT_FALSE(home->VaultButton()->ActiveSelf());  // still the first restaurant
}

TEST_F(HomeScreenTest, CountersShowTheWalletInBigNumbersAlsoAfterTimeOutOfView) {
  s.SetGold(1500);
  EXPECT_EQ(TextOf("GoldText"), "1.5K");
  GemCtrl::Instance()->GemValueChange(12);
  EXPECT_EQ(TextOf("GemText"), "12");

  engine::SceneObject* panel = s.Find("GoldGemPanel");
  panel->SetActive(false);
  // The wallet call takes a difference, not a new total: 1500 + (1234567 - 1500) = 1234567, shown
  // as 1.23M. Both changes happen while the panel is inactive, so the right texts afterwards mean
  // the counters caught up on activation.
  GoldCtrl::Instance()->GoldValueChange(1234567 - 1500);
  GemCtrl::Instance()->GemValueChange(0.5);
  panel->SetActive(true);
  EXPECT_EQ(TextOf("GoldText"), "1.23M");
  EXPECT_EQ(TextOf("GemText"), "12.5");
}

TEST_F(HomeScreenTest, BoostCaptionsFollowTheVaultAndTheTimedBoost) {
  Prefs::SetIsTutorialUpgrade(true);
  TutorialManager::OnShowTutorialUpgrade.Raise();  // the boost entry shows, and with it its caption
  VaultCtrl* vault = VaultCtrl::Instance();
  // No vault bonus: twice the boost item's base factor.
  EXPECT_EQ(TextOf("BoostText"), "BOOST x" + NumberText::DisplayFloat(2.0f * vault->GetMultiBoost()));
  EXPECT_EQ(TextOf("TotalBoostText"), "x2");

  VaultSO* boostItem = vault->Vaults()[1];
  // Unlocking goes on until the boost item in slot 1 has a saved level or the factor has left 1,
  // because the upgrade below is meant for an item the player already owns.
  vault->UnlockVault();  // the first locked item in slot order
  while (vault->GetMultiBoost() == 1.0f && Prefs::GetLevelVault(boostItem->Name()) == 0) vault->UnlockVault();
  vault->UpgradeVault(boostItem);
  const float multi = vault->GetMultiBoost();
  // With a factor of 1 the caption would read the same as before the upgrade and the next check
  // would prove nothing; a factor of 1.5, say, makes its number 2 * 1.5 = 3.
  ASSERT_GT(multi, 1.0f);
  EXPECT_EQ(TextOf("BoostText"), "BOOST x" + NumberText::DisplayFloat(2.0f * multi));

  BoostCtrl::Instance()->StartBoost();
  EXPECT_EQ(TextOf("TotalBoostText"), "x" + NumberText::DisplayFloat(BoostCtrl::Instance()->GetBoost()));
  // The line above only compares the caption with GetBoost and would also pass if both had stayed
  // at 2; this one demands that the timed boost really moved it.
  EXPECT_NE(TextOf("TotalBoostText"), "x2");
}

}  // namespace
