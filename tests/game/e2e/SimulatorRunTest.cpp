// The autoplayer on the real content and the real game scene in the headless host, as the simulator
// runs it: it gets the first restaurant going through the screens alone (tap to play, open, unlock,
// level up, the upgrade tutorial), plays the same for the same seed, after an absence takes the
// offline gold doubled by a rewarded ad, and drags the camera to reach a tip it cannot tap where it is.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ads/AdNetwork.h"
#include "engine/ads/TestAdNetwork.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/TouchCamera.h"
#include "game/app/GameHost.h"
#include "game/autoplayer/Autoplayer.h"
#include "game/autoplayer/AutoplayerEyes.h"
#include "game/core/RestaurantCtrl.h"
#include "game/data/Prefs.h"
#include "game/economy/DishCtrl.h"
#include "game/economy/GoldCtrl.h"
#include "game/economy/MenuCtrl.h"
#include "game/economy/UpgradeCtrl.h"

namespace {

constexpr double kStep = 1.0 / 60.0;
constexpr double kStartClock = 1798012800.0;  // 2026-12-23 08:00 UTC

struct Trace {
  std::vector<std::string> touches;  // game frame and purpose of every touch
  std::vector<double> gold;          // every 10 s of game time
  bool operator==(const Trace&) const = default;
};

// Plays `seconds` of game time with the autoplayer; `between` runs after every frame (absences).
Trace Play(uint64_t seed, double seconds, const std::function<void(engine::Scene&, Autoplayer&)>& between = {}) {
  engine::SetLogThreshold(engine::LogLevel::Error);
  engine::MemoryStore store;
  engine::Clock::Set(kStartClock);
  Autoplayer player;
  Trace trace;
  HostOptions host;
  host.headless = true;
  host.store = &store;
  host.seed = seed;
  host.contentDir = std::string(SNACK_SOURCE_DIR) + "/content";
  host.frames = static_cast<int64_t>(seconds / kStep);
  const int code = GameHost::Run(host, [&](engine::Scene& scene) {
    engine::Clock::Advance(kStep);
    if (between) between(scene, player);
    const int64_t before = player.Finger().Taps() + player.Finger().Drags();
    player.BeforeFrame(scene);
    if (player.Finger().Taps() + player.Finger().Drags() != before)
      trace.touches.push_back(std::to_string(scene.FrameCount()) + " " + player.LastAction());
    if (scene.FrameCount() % 600 == 0) trace.gold.push_back(GoldCtrl::Instance() ? GoldCtrl::Instance()->Value() : 0);
    return true;
  });
  EXPECT_EQ(code, 0);
  engine::Clock::UseSystemClock();
  engine::SetLogThreshold(engine::LogLevel::Info);
  return trace;
}

bool Touched(const Trace& t, const std::string& purpose) {
  for (const std::string& line : t.touches)
    if (line.find(purpose) != std::string::npos) return true;
  return false;
}

TEST(SimulatorRunTest, AutoplayerGetsTheFirstRestaurantGoingThroughTheScreensAlone) {
  int unlocked = 0, levels = 0, bought = 0;
  const Trace t = Play(3, 8 * 60, [&](engine::Scene&, Autoplayer&) {
    const RestaurantCtrl* r = RestaurantCtrl::Instance();
    if (!r || !r->MenuCtrl()) return;
    unlocked = levels = 0;
    for (const auto& d : r->MenuCtrl()->ListDish())
      if (d.Get() && d.Get()->Level() >= 0) {
        ++unlocked;
        levels += d.Get()->Level();
      }
    bought = 0;
    if (const UpgradeCtrl* u = UpgradeCtrl::Instance(); u && u->Upgrade())
      for (const auto& up : u->Upgrade()->Upgrades()) bought += up && up->IsUpgrade() ? 1 : 0;
  });
  for (const char* purpose : {"tap to play", "open the restaurant", "unlock a dish", "level a dish up",
                              "tutorial: open the upgrades", "tutorial: buy an upgrade"})
    EXPECT_TRUE(Touched(t, purpose)) << purpose;
  EXPECT_GE(unlocked, 2) << "a second dish is affordable within minutes";
  EXPECT_GT(levels, 0);
  EXPECT_GT(bought, 0);
  ASSERT_FALSE(t.gold.empty());
  EXPECT_GT(t.gold.back(), 0.0);
}

TEST(SimulatorRunTest, SameSeedPlaysTheSameTouchesAndEarnsTheSameGold) {
  const Trace first = Play(11, 5 * 60);
  const Trace second = Play(11, 5 * 60);
  ASSERT_FALSE(first.touches.empty());
  EXPECT_EQ(first, second);
}

// The player leaves once idle after six minutes of play and comes back two hours later; true when
// that happened in this call.
bool LeaveForTwoHoursOnceIdleAfterSixMinutes(const engine::Scene& scene, Autoplayer& player) {
  if (scene.Time() < 6 * 60 || !player.Idle()) return false;
  player.Leave();
  engine::Application::SetFocus(false);
  engine::Clock::Advance(2 * 3600.0);
  engine::Application::SetFocus(true);
  return true;
}

TEST(SimulatorRunTest, AfterAnAbsenceTheOfflineGoldIsTakenDoubledByAnAd) {
  bool away = false;
  int64_t paid = 0;
  double pending = -1.0;
  const Trace t = Play(5, 9 * 60, [&](engine::Scene& scene, Autoplayer& player) {
    away = away || LeaveForTwoHoursOnceIdleAfterSixMinutes(scene, player);
    paid = player.Counts().adsPaid[static_cast<size_t>(AdKind::Offline)];
    pending = Prefs::TimeOffline();
  });
  ASSERT_TRUE(away);
  EXPECT_TRUE(Touched(t, "offline gold doubled by an ad"));
  EXPECT_EQ(paid, 1) << "one ad, and it paid out";
  EXPECT_EQ(pending, 0.0) << "the claim clears the saved absence";
}

TEST(SimulatorRunTest, WithNoAdToBeHadTheOfflineGoldIsTakenPlainAfterThreeRefusals) {
  engine::TestAdSettings empty;
  empty.fillRate = 0.0;  // no ad ever fills: every request ends with "Ad is not ready"
  engine::TestAdNetwork network(empty);
  engine::AdNetwork::SetCurrent(&network);
  bool away = false;
  AutoplayerCounts counts;
  double pending = -1.0;
  Play(5, 8 * 60, [&](engine::Scene& scene, Autoplayer& player) {
    away = away || LeaveForTwoHoursOnceIdleAfterSixMinutes(scene, player);
    counts = player.Counts();
    pending = Prefs::TimeOffline();
  });
  engine::AdNetwork::SetCurrent(nullptr);
  ASSERT_TRUE(away);
  const size_t offline = static_cast<size_t>(AdKind::Offline);
  EXPECT_EQ(counts.adsAsked[offline], 3);
  EXPECT_EQ(counts.adsPaid[offline], 0);
  EXPECT_EQ(counts.offlineClaims, 1) << "taken plain once the ad was refused three times";
  EXPECT_EQ(pending, 0.0);
}

TEST(SimulatorRunTest, ATipOutOfReachIsBroughtInByACameraDragAndThenTapped) {
  // The first restaurant's camera does not scroll; the boundary is opened so that it can. With the
  // camera at the origin the overlay's gold and gem bar covers the world above y = 8 at the middle.
  struct Case {
    const char* where;
    float y;
  };
  const Case cases[] = {{"on screen, under the top bar", 8.6f}, {"below the view", -12.0f}};
  for (const Case& c : cases) {
    engine::ObjectRef tip;
    bool reachableWhenPlaced = true;
    int64_t dragsWhenPlaced = -1;
    bool tapped = false;
    Play(3, 4 * 60, [&](engine::Scene& scene, Autoplayer& player) {
      if (!tip.Get() && dragsWhenPlaced < 0 && scene.Time() >= 150.0 && player.Idle()) {
        engine::Camera* camera = engine::Camera::Main();
        engine::TouchCamera* touch = camera ? camera->Object()->GetComponent<engine::TouchCamera>() : nullptr;
        if (!touch) return;
        touch->SetBoundaryMin({0.0f, -6.0f});
        touch->SetBoundaryMax({0.0f, 6.0f});
        touch->ResetCameraBoundaries();
        camera->Object()->SetPosition({0.0f, 0.0f, camera->Object()->Position().z});
        engine::SceneObject* o = scene.CreateObject("LostTip");
        o->SetTag("Tip");
        o->SetPosition({0.0f, c.y, 0.0f});
        engine::Collider2D* collider = o->AddComponent<engine::BoxCollider2D>();
        engine::Vec2 at;
        reachableWhenPlaced = AutoplayerEyes::WorldTapPoint(*collider, at);
        dragsWhenPlaced = player.Counts().cameraDrags;
        tip = o->Handle();
      }
      if (tip.Get() && player.LastTarget() == tip.Get() && player.LastAction() == "a tip") tapped = true;
    });
    ASSERT_GE(dragsWhenPlaced, 0) << c.where;
    EXPECT_FALSE(reachableWhenPlaced) << c.where << ": the case must start out of reach";
    EXPECT_TRUE(tapped) << c.where;
  }
}

}  // namespace
