// The investor popup: the offer by kind (gold: the menu's gold per minute times the vault's investor
// factor; gems: that factor alone, halves to even), the take button after one ad, the exit button
// forfeiting the gift.
#include <gtest/gtest.h>

#include "game/ui/InvestorPopup.h"
#include "tests/game/e2e/RewardsWorld.h"

namespace {

class InvestorPopupTest : public ::testing::Test {
 protected:
  InvestorPopup* Open(InvestorType type) {
    auto* popup = dynamic_cast<InvestorPopup*>(PopupManager::Instance()->ShowPopup(PopupName::INVESTOR));
    if (popup) popup->SetInvestorType(type);
    r.Frames(1);
    return popup;
  }
  RewardsWorld r;
};

TEST_F(InvestorPopupTest, OffersByKind) {
  struct Case {
    InvestorType type;
    float factor;
    double offer;
    const char* text;
  };
  for (const Case c : {Case{InvestorType::GOLD, 2, 900, "900"}, Case{InvestorType::GEM, 1, 1, "1"},
                       Case{InvestorType::GEM, 2.5f, 2, "2"}, Case{InvestorType::GEM, 3.5f, 4, "4"},
                       Case{InvestorType::GOLD, 2.5f, 1125, "1.12K"}}) {
    RewardsWorld world;
    world.dishPrice = 225;  // 450 gold a minute
    world.vault[9] = c.factor;
    ASSERT_TRUE(world.Start()) << world.Error();
    world.Frames(1);  // dish levels are restored on the restaurant's first frame
    ASSERT_DOUBLE_EQ(world.Profit(), 450);
    auto* popup = dynamic_cast<InvestorPopup*>(PopupManager::Instance()->ShowPopup(PopupName::INVESTOR));
    ASSERT_NE(popup, nullptr);
    popup->SetInvestorType(c.type);
    world.Frames(1);
    EXPECT_DOUBLE_EQ(popup->ValueClaim(), c.offer) << c.factor;
    EXPECT_EQ(world.TextOf("ValueClaimText"), c.text);
    EXPECT_EQ(world.Shown("GoldImage"), c.type == InvestorType::GOLD);
    EXPECT_EQ(world.Shown("GemImage"), c.type == InvestorType::GEM);
  }
}

TEST_F(InvestorPopupTest, TakingTheGiftAfterOneAdPaysItAndCloses) {
  r.vault[9] = 2.5f;
  ASSERT_TRUE(r.Start()) << r.Error();
  r.WaitForAd();
  Open(InvestorType::GEM);
  const double gems = r.Gem();
  ASSERT_TRUE(r.Tap("TakeButton"));
  ASSERT_TRUE(r.Tap("TakeButton"));
  EXPECT_EQ(r.network.ShowRequests(engine::AdFormat::Rewarded), 1);
  r.WatchAd();
  EXPECT_DOUBLE_EQ(r.Gem(), gems + 2);
  EXPECT_FALSE(r.Shown("InvestorPopup"));
}

TEST_F(InvestorPopupTest, TheExitButtonForfeitsTheGift) {
  ASSERT_TRUE(r.Start()) << r.Error();
  Open(InvestorType::GOLD);
  const double gold = r.Gold();
  ASSERT_TRUE(r.Tap("CloseButton"));
  r.Seconds(3);
  EXPECT_FALSE(r.Shown("InvestorPopup"));
  EXPECT_DOUBLE_EQ(r.Gold(), gold);
  EXPECT_EQ(r.network.ShowRequests(engine::AdFormat::Rewarded), 0);
}

}  // namespace
