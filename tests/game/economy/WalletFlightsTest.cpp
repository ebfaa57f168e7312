// Rewards in flight: credited once when their coins or gem land, or at once when the game loses focus
// first, so closing the game during a fly-in never loses a claim whose saved state is already cleared.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "game/data/Prefs.h"
#include "game/economy/GemCtrl.h"
#include "game/economy/GoldCtrl.h"
#include "tests/game/GameTestWorld.h"

namespace {

class WalletFlightsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(w.LoadFolder("content")) << w.Error();
    ASSERT_TRUE(w.StartScene("Game"));
    w.Run(2);
    ASSERT_NE(GoldCtrl::Instance(), nullptr);
    ASSERT_NE(GemCtrl::Instance(), nullptr);
  }
  GameTestWorld w;
};

TEST_F(WalletFlightsTest, FlightLandsOnceAfterItsEffect) {
  const double gold = GoldCtrl::Instance()->Value();
  GoldCtrl::Instance()->CollectGoldAnim({0, 0, 0}, 100);
  w.RunSeconds(0.5);
  EXPECT_EQ(GoldCtrl::Instance()->Value(), gold);  // still flying
  w.RunSeconds(3.0);
  EXPECT_EQ(GoldCtrl::Instance()->Value(), gold + 100);
  EXPECT_EQ(Prefs::Gold(), gold + 100);
}

TEST_F(WalletFlightsTest, FocusLossCreditsFlightsInTheAirAndTheirLandingAddsNothingMore) {
  const double gold = GoldCtrl::Instance()->Value();
  const double gems = GemCtrl::Instance()->Value();
  GoldCtrl::Instance()->CollectGoldAnim({0, 0, 0}, 250);
  GemCtrl::Instance()->CollectGemAnim({0, 0, 0}, 2);
  w.RunSeconds(0.3);
  engine::Application::SetFocus(false);
  EXPECT_EQ(GoldCtrl::Instance()->Value(), gold + 250);
  EXPECT_EQ(Prefs::Gold(), gold + 250);
  EXPECT_EQ(Prefs::Gem(), gems + 2);
  engine::Application::SetFocus(true);
  w.RunSeconds(3.0);
  EXPECT_EQ(GoldCtrl::Instance()->Value(), gold + 250);
  EXPECT_EQ(GemCtrl::Instance()->Value(), gems + 2);
}

}  // namespace
