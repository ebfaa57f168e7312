// An investor's gems end to end in the real game (every content file, the real scene, camera and
// canvas): in the second restaurant an investor walks in, the player taps it in the world, the
// investor popup offers gems, and after one rewarded ad on the local network the gems are credited.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ads/AdNetwork.h"
#include "engine/ads/TestAdNetwork.h"
#include "engine/attribution/Attribution.h"
#include "engine/attribution/OutboxAttribution.h"
#include "engine/core/Application.h"
#include "engine/physics/Collider2D.h"
#include "game/data/Prefs.h"
#include "game/economy/InvestorCtrl.h"
#include "game/economy/InvestorSpawner.h"
#include "game/services/InterstitialAd.h"
#include "game/services/RewardedAd.h"
#include "game/ui/InvestorPopup.h"
#include "tests/game/ui/ScreensWorld.h"

namespace {

class RewardsInvestorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto platform = std::make_unique<engine::Platform>();
    platform->SetMetadata("ad_sdk_key", "key");
    platform->SetMetadata("ad_unit_rewarded", "rewarded-unit");
    platform->SetMetadata("ad_unit_interstitial", "inter-unit");
    engine::Application::SetPlatform(std::move(platform));
    network.Settings().initDelay = 0.2;
    network.Settings().loadDelay = 0.5;
    network.Settings().adLength = 3;
    engine::AdNetwork::SetCurrent(&network);
    engine::Attribution::SetCurrent(&outbox);
  }
  void TearDown() override {
    s.scene.reset();
    RewardedAd::ResetInstance();
    InterstitialAd::ResetInstance();
    engine::AdNetwork::SetCurrent(nullptr);
    engine::Attribution::SetCurrent(nullptr);
  }

  // The investor out now, if any.
  InvestorCtrl* Investor() const {
    InvestorSpawner* pool = InvestorSpawner::Instance();
    engine::SceneObject* o = pool ? pool->CurrentInvestor() : nullptr;
    return o && o->ActiveInScene() ? o->GetComponent<InvestorCtrl>() : nullptr;
  }

  engine::TestAdNetwork network;
  engine::OutboxAttribution outbox;
  ScreensWorld s;
};

TEST_F(RewardsInvestorTest, TapAnInvestorAndTakeItsGems) {
  // The second restaurant of the first city, its vault tutorial already seen, gem investors at 60 %.
  Prefs::SetRestaurant(1);
  Prefs::SetIsTutorialVault(true);
  Prefs::SetIsTutorialUpgrade(true);
  Prefs::SetLevelVault("InvestorGem", 5);
  ASSERT_TRUE(s.Start()) << s.Error();
  s.PassLoading();
  MenuCtrl* menu = RestaurantCtrl::Instance()->MenuCtrl();
  if (menu->GetAllProfit() == 0.0) menu->ListDish()[0]->SetLevel(0);  // investors come to a restaurant that earns
  ASSERT_GT(menu->GetAllProfit(), 0.0);

  // Investors come and go until one offers gems.
  InvestorCtrl* investor = nullptr;
  for (int visit = 0; visit < 12 && !investor; ++visit) {
    for (int i = 0; i < 150 * 60 && !Investor(); ++i) s.Idle();
    ASSERT_NE(Investor(), nullptr) << "an investor arrives within 120 s";
    if (Investor()->InvestorType() == InvestorType::GEM) {
      investor = Investor();
    } else {
      for (int i = 0; i < 25 * 60 && Investor(); ++i) s.Idle();  // it leaves after 20 s
    }
  }
  ASSERT_NE(investor, nullptr) << "no gem investor in 12 visits at a 60 % chance";

  // Bring it into view and tap it where its collider is.
  const engine::Rect box = investor->Object()->GetComponent<engine::BoxCollider2D>()->Bounds();
  const engine::Vec3 at{box.x + box.width / 2, box.y + box.height / 2, 0};
  engine::Camera::Main()->Object()->SetPosition({0, at.y, -10});
  s.Idle();
  const double gems = GemCtrl::Instance()->Value();
  s.Tap(ScreensWorld::ScreenOfWorld(at));
  s.Idle(2);
  EXPECT_EQ(Investor(), nullptr) << "the tapped investor leaves at once";
  ASSERT_TRUE(s.Shown("InvestorPopup"));
  auto* popup = s.Find("InvestorPopup")->GetComponent<InvestorPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->GemImage()->ActiveInScene());
  EXPECT_FALSE(popup->GoldImage()->ActiveInScene());
  EXPECT_EQ(popup->InvestorType(), InvestorType::GEM);
  EXPECT_DOUBLE_EQ(popup->ValueClaim(), 1) << "one gem at the vault's first investor factor";

  for (int i = 0; i < 300 && !network.IsAdReady(engine::AdFormat::Rewarded, "rewarded-unit"); ++i) s.Idle();
  s.IdleSeconds(0.3);
  engine::SceneObject* take = popup->Object()->FindChild("TakeButton");
  ASSERT_NE(take, nullptr);
  s.Tap(ScreensWorld::CentreOf(take));
  s.Tap(ScreensWorld::CentreOf(take));
  EXPECT_EQ(network.ShowRequests(engine::AdFormat::Rewarded), 1);
  s.IdleSeconds(6);
  EXPECT_DOUBLE_EQ(GemCtrl::Instance()->Value(), gems + 1);
  EXPECT_FALSE(s.Shown("InvestorPopup"));
}

}  // namespace
