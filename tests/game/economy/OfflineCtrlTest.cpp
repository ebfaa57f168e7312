// Offline earnings: the moment recorded on focus loss, the measure on return, the cap and the claim,
// the popup waiting for the first upgrade load, tutorials, clocks set back, and the content rule that
// keeps the cap at one minute or more.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "game/data/Prefs.h"
#include "game/economy/UpgradeCtrl.h"
#include "game/ui/OfflinePopup.h"
#include "tests/game/NotificationServiceScope.h"
#include "tests/game/e2e/RewardsWorld.h"

namespace {

constexpr double kMinute = 60.0;

class OfflineCtrlTest : public ::testing::Test {
 protected:
  // Starts the game as if the player had left `minutesAway` ago (a saved moment), then lets the
  // upgrade list load.
  void StartAway(double minutesAway, bool load = true) {
    Prefs::SetTimeOffline(GameTestWorld::kStartClock - minutesAway * kMinute);
    ASSERT_TRUE(r.Start()) << r.Error();
    if (load) r.Seconds(1.2);
  }
  bool PopupShown() const { return r.Shown("OfflinePopup"); }

  RewardsWorld r;
};

TEST_F(OfflineCtrlTest, FocusLossRecordsAndAShortAbsenceIsCleared) {
  ASSERT_TRUE(r.Start()) << r.Error();
  r.Seconds(1.2);
  EXPECT_EQ(Prefs::TimeOffline(), 0.0);
  engine::Application::SetFocus(false);
  EXPECT_DOUBLE_EQ(Prefs::TimeOffline(), GameTestWorld::kStartClock);
  engine::Clock::Advance(2 * kMinute);
  engine::Application::SetFocus(true);  // 2 minutes: nothing, and the moment is cleared
  EXPECT_EQ(Prefs::TimeOffline(), 0.0);
}

TEST_F(OfflineCtrlTest, TwoAbsencesWithoutAClaimCountFromTheFirst) {
  StartAway(0);
  engine::Application::SetFocus(false);
  const double first = Prefs::TimeOffline();
  engine::Clock::Advance(10 * kMinute);
  engine::Application::SetFocus(true);  // offered, not claimed
  ASSERT_TRUE(PopupShown());
  engine::Application::SetFocus(false);
  EXPECT_DOUBLE_EQ(Prefs::TimeOffline(), first);
  engine::Clock::Advance(10 * kMinute);
  engine::Application::SetFocus(true);
  EXPECT_EQ(r.Offline().MinuteOffline(), 20);
}

// A full offline pile is announced: the notification is sent at the focus loss for the moment the
// away time reaches the cap (from the first recorded moment), and withdrawn when the player is back.
TEST_F(OfflineCtrlTest, TheCapNotificationIsSentAtFocusLossAndWithdrawnOnReturn) {
  NotificationServiceScope scope;
  engine::LocalNotificationService& notifications = scope.service;
  r.vault[3] = 1.5f;  // offline time x1.5: a cap of 360 minutes
  StartAway(0);
  engine::Application::SetFocus(false);
  ASSERT_EQ(notifications.Scheduled().size(), 1u);
  const auto first = notifications.Scheduled()[0];
  EXPECT_EQ(first.channelId, OfflineCtrl::kCapChannelId);
  EXPECT_DOUBLE_EQ(first.notification.fireTimeUtc, GameTestWorld::kStartClock + 360 * kMinute);
  engine::Clock::Advance(10 * kMinute);
  engine::Application::SetFocus(true);
  EXPECT_TRUE(notifications.Scheduled().empty()) << "withdrawn on return";
  EXPECT_EQ(notifications.CancelledIds(), std::vector<int32_t>{first.id});

  // Offered, not claimed: the next absence still counts from the first moment, and so does its fire time.
  ASSERT_TRUE(PopupShown());
  engine::Application::SetFocus(false);
  ASSERT_EQ(notifications.Scheduled().size(), 1u);
  EXPECT_DOUBLE_EQ(notifications.Scheduled()[0].notification.fireTimeUtc, first.notification.fireTimeUtc);
  engine::Application::SetFocus(true);
  EXPECT_TRUE(notifications.Scheduled().empty());
}

TEST_F(OfflineCtrlTest, ARestaurantThatEarnsNothingSendsNoCapNotification) {
  NotificationServiceScope scope;
  engine::LocalNotificationService& notifications = scope.service;
  r.dishPrice = 0;
  StartAway(0);
  engine::Application::SetFocus(false);
  EXPECT_TRUE(notifications.SentNotifications().empty());
  engine::Application::SetFocus(true);
  EXPECT_TRUE(notifications.CancelledIds().empty());
}

struct ClaimCase {
  double minutesAway;
  double dishPrice;  // profit = 2 × price per minute (60 s dishes)
  float offlineTime;
  float offlineEarn;
  int minutes;  // measured (capped)
  int cap;
  double claim;  // 0 = nothing offered
  const char* time;
};
void PrintTo(const ClaimCase& c, std::ostream* os) {
  *os << c.minutesAway << " min away, price " << c.dishPrice << ", offline time x" << c.offlineTime << ", earnings x"
      << c.offlineEarn;
}

class OfflineClaimTest : public OfflineCtrlTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(OfflineClaimTest, MeasuresCapsAndOffers) {
  const ClaimCase c = GetParam();
  r.dishPrice = c.dishPrice;
  r.vault[3] = c.offlineTime;
  r.vault[7] = c.offlineEarn;
  StartAway(c.minutesAway);
  const OfflineCtrl& ctrl = r.Offline();
  EXPECT_EQ(ctrl.MinuteOffline(), c.minutes);
  EXPECT_EQ(ctrl.MaxTimeOffline(), c.cap);
  if (c.claim == 0) {
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(Prefs::TimeOffline(), 0.0) << "cleared when nothing is offered";
    return;
  }
  EXPECT_FLOAT_EQ(ctrl.Percent(), static_cast<float>(c.minutes) / static_cast<float>(c.cap));
  EXPECT_DOUBLE_EQ(ctrl.GoldClaim(), c.claim);
  ASSERT_TRUE(PopupShown());
  EXPECT_EQ(r.TextOf("TimeText"), c.time);
  EXPECT_NE(Prefs::TimeOffline(), 0.0) << "kept until claimed";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OfflineClaimTest,
    ::testing::Values(
        // 4 minutes: below the minimum.
        ClaimCase{4.9, 50, 1, 1, 4, 240, 0, ""},
        // Exactly 5 minutes with P = 100: percent is the float nearest 5/240 (a hair above), 37.5... -> 38.
        ClaimCase{5, 50, 1, 1, 5, 240, 38, "5m/4h"},
        // Ten hours: capped at 240 minutes, 18 × P.
        ClaimCase{600, 50, 1, 1, 240, 240, 1800, "4h/4h"},
        // The vault's offline time makes the cap 6 h; its earnings factor multiplies the claim.
        ClaimCase{95, 50, 1.5f, 2, 95, 360, 950, "1h35m/6h"},
        // A factor that is no float-exact multiple: trunc(240 × 1.1f) = 264.
        ClaimCase{600, 50, 1.1f, 1, 264, 264, 1800, "4h24m/4h24m"},
        // A menu that earns nothing offers nothing.
        ClaimCase{60, 0, 1, 1, 60, 240, 0, ""},
        // A clock set back: the moment lies in the future.
        ClaimCase{-30, 50, 1, 1, -30, 240, 0, ""}));

TEST_F(OfflineCtrlTest, ThePopupWaitsForTheFirstUpgradeLoad) {
  StartAway(60, false);
  EXPECT_EQ(r.Offline().MinuteOffline(), 60) << "measured at the launch focus";
  EXPECT_FALSE(PopupShown());
  r.Seconds(1.2);
  EXPECT_TRUE(r.Offline().IsSetupDone());
  ASSERT_TRUE(PopupShown());
  EXPECT_EQ(r.TextOf("GoldClaimText"), "450");
  // Later loads (a renovation) do not offer again.
  PopupManager::Instance()->HidePopup(PopupName::OFFLINE);
  r.Seconds(1);
  UpgradeCtrl::OnSetUpDone.Raise();
  r.Frames(1);
  EXPECT_FALSE(PopupShown());
}

TEST_F(OfflineCtrlTest, ATutorialOnScreenDefersTheOfferToItsEnd) {
  StartAway(30, false);
  TutorialManager::Instance()->SetIsShowTutorial(true);
  r.Seconds(1.2);
  EXPECT_FALSE(PopupShown());
  EXPECT_DOUBLE_EQ(Prefs::TimeOffline(), GameTestWorld::kStartClock - 30 * kMinute) << "the moment stays";
  engine::Clock::Advance(5 * kMinute);
  TutorialManager::Instance()->SetIsShowTutorial(false);
  TutorialManager::OnTutorialDone.Raise();
  EXPECT_EQ(r.Offline().MinuteOffline(), 35) << "measured again from the same moment";
  EXPECT_TRUE(PopupShown());
}

TEST_F(OfflineCtrlTest, NoRecordMeansNoMeasure) {
  StartAway(0);
  Prefs::SetTimeOffline(0);
  engine::Application::SetFocus(false);
  Prefs::SetTimeOffline(0);
  engine::Application::SetFocus(true);
  EXPECT_FALSE(PopupShown());
}

TEST(OfflineCapRuleTest, MaxTimeOfflineForIsTheTruncatedFloatProduct) {
  EXPECT_EQ(OfflineCtrl::MaxTimeOfflineFor(1.0f), 240);
  EXPECT_EQ(OfflineCtrl::MaxTimeOfflineFor(1.0f / 240.0f), 1);
  EXPECT_EQ(OfflineCtrl::MaxTimeOfflineFor(0.004f), 0);
  EXPECT_EQ(OfflineCtrl::MaxTimeOfflineFor(-1.0f), 0);
}

TEST(OfflineCapRuleTest, ContentWhoseOfflineFactorMakesTheCapZeroIsRefused) {
  struct Case {
    const char* value;
    bool accepted;
  };
  for (const Case c : {Case{"0.004", false}, Case{"0", false}, Case{"0.0041667", true}, Case{"1.5", true}}) {
    GameTestWorld w;
    std::string names;
    for (int slot = 0; slot < 4; ++slot) {
      const std::string value = slot == 3 ? c.value : "1";
      // Appended: GCC 12 at -O3 falsely warns (-Wrestrict) on "literal" + std::string&&.
      ASSERT_TRUE(w.Load("data", std::string("V").append(std::to_string(slot)),
                         R"({"class": "VaultSO", "vaults": [{"value": 1}, {"value": )" + value + "}]}"));
      names += std::string(slot ? ", " : "") + "\"V" + std::to_string(slot) + "\"";
    }
    ASSERT_TRUE(w.Load("template", "Controllers",
                       R"({"name": "Vault", "components": [{"class": "VaultCtrl", "vaults": [)" + names + "]}]}"));
    EXPECT_EQ(w.Finish(), c.accepted) << c.value;
    if (!c.accepted) {
      EXPECT_NE(w.Error().find("data V3: /vaults/1/value: the offline-time factor"), std::string::npos) << w.Error();
      EXPECT_NE(w.Error().find("makes the offline cap 0 minutes; expected a value of at least 1/240"),
                std::string::npos);
    }
  }
}

}  // namespace
