// One tap, one reward: the second tap of a fast double tap on a reward button pays nothing more, at
// every gap a finger leaves between the taps. It lands either in a popup that is hiding (the claim
// closed it) or on a button whose flow is still running (its ad is on its way), and each reward paid
// is felt as one vibration pulse.
#include <gtest/gtest.h>

#include <string>

#include "game/data/Prefs.h"
#include "game/ui/InvestorPopup.h"
#include "tests/game/e2e/RewardsWorld.h"

namespace {

enum class Offer { Offline, GoldInvestor, GemInvestor };

struct DoubleTapCase {
  const char* what;
  Offer offer;
  const char* button;
  bool ads;
  int adsShown;
  double gold;  // credited once
  double gems;
};

void PrintTo(const DoubleTapCase& c, std::ostream* os) { *os << c.what; }

class OneTapOneRewardTest : public ::testing::TestWithParam<DoubleTapCase> {};

TEST_P(OneTapOneRewardTest, ADoubleTapPaysOnceAtEveryGap) {
  const DoubleTapCase c = GetParam();
  // The finger is off the glass this long between the two taps: one frame, then 50, 100 and 150 ms,
  // the last near the end of the popups' 0.16 s hide clip.
  for (const int gapMs : {16, 50, 100, 150}) {
    SCOPED_TRACE(std::to_string(gapMs) + " ms between the taps");
    RewardsWorld r;
    if (!c.ads) r.adsFields = R"(, "isShowAds": false)";
    // An hour away at 100 gold a minute: 450 on offer.
    if (c.offer == Offer::Offline) Prefs::SetTimeOffline(GameTestWorld::kStartClock - 3600);
    ASSERT_TRUE(r.Start()) << r.Error();
    r.Seconds(1.2);
    if (c.offer != Offer::Offline) {
      auto* popup = dynamic_cast<InvestorPopup*>(PopupManager::Instance()->ShowPopup(PopupName::INVESTOR));
      ASSERT_NE(popup, nullptr);
      popup->SetInvestorType(c.offer == Offer::GemInvestor ? InvestorType::GEM : InvestorType::GOLD);
    }
    r.Frames(1);
    if (c.ads) r.WaitForAd();
    const double gold0 = r.Gold(), gems0 = r.Gem();
    const int pulses0 = r.platform->Pulses();

    const engine::Vec2 at = r.PointOf(r.Find(c.button));
    r.TapAt(at);
    const int gapFrames = (gapMs * 60 + 500) / 1000;  // 1, 3, 6, 9 frames of 1/60 s
    if (gapFrames > 1) r.Frames(gapFrames - 1);
    r.TapAt(at);
    r.WatchAd();

    EXPECT_DOUBLE_EQ(r.Gold(), gold0 + c.gold);
    EXPECT_DOUBLE_EQ(r.Gem(), gems0 + c.gems);
    EXPECT_DOUBLE_EQ(Prefs::Gold(), gold0 + c.gold) << "saved";
    EXPECT_EQ(r.network.ShowRequests(engine::AdFormat::Rewarded), c.adsShown);
    EXPECT_EQ(r.platform->Pulses() - pulses0, 1) << "one pulse for the one reward";
    EXPECT_FALSE(r.Shown(c.offer == Offer::Offline ? "OfflinePopup" : "InvestorPopup"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, OneTapOneRewardTest,
    ::testing::Values(DoubleTapCase{"offline CLAIM", Offer::Offline, "ClaimButton", true, 0, 450, 0},
                      DoubleTapCase{"offline x2, ads off", Offer::Offline, "ClaimX2Button", false, 0, 900, 0},
                      DoubleTapCase{"offline x2 after an ad", Offer::Offline, "ClaimX2Button", true, 1, 900, 0},
                      DoubleTapCase{"gem investor, ads off", Offer::GemInvestor, "TakeButton", false, 0, 0, 1},
                      DoubleTapCase{"gold investor, ads off", Offer::GoldInvestor, "TakeButton", false, 0, 100, 0}));

// The shop's daily gift pays and leaves the list; a second tap at the same point must not land on
// the gold pack that would slide up into its place (30 gems for gold the player did not ask for).
TEST(OneTapDailyGiftTest, ADoubleTapOnTheGiftBuysNoPackThatSlidesUnderIt) {
  for (const int gapMs : {16, 50, 100, 150}) {
    SCOPED_TRACE(std::to_string(gapMs) + " ms between the taps");
    RewardsWorld r;
    r.adsFields = R"(, "isShowAds": false)";
    ASSERT_TRUE(r.Start()) << r.Error();
    GemCtrl::Instance()->SetGemValue(40);
    r.Seconds(1.2);
    PopupManager::Instance()->ShowPopup(PopupName::SHOP);
    r.Seconds(0.5);
    const double gold0 = r.Gold();
    const engine::Vec2 at = r.PointOf(r.Find("FreeGemButton"));
    r.TapAt(at);
    const int gapFrames = (gapMs * 60 + 500) / 1000;
    if (gapFrames > 1) r.Frames(gapFrames - 1);
    r.TapAt(at);
    r.Seconds(1);
    EXPECT_DOUBLE_EQ(r.Gem(), 45);
    EXPECT_DOUBLE_EQ(r.Gold(), gold0);
    EXPECT_FALSE(r.Shown("FreeGemButton")) << "the gift is taken for today";
  }
}

}  // namespace
