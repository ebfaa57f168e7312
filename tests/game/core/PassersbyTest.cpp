// Passers-by: one try every 2 s, 16 draws in 100, from one end of a street to the other.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/core/CharCtrl.h"
#include "game/core/CharSpawner.h"
#include "game/core/MoveCtrl.h"
#include "game/ui/LoadingRenovatePopup.h"
#include "tests/game/core/SimulationWorld.h"

namespace {

// Drives the passer-by pool on the first street of a started restaurant and checks who is sent,
// where they walk and when the tries run. SetUp keeps the street's two end points, which are
// compared with the walkers' start positions and targets. Tests about chance call Spawn directly
// without running frames, so nobody arrives meanwhile and the count of active walkers grows only
// when a draw succeeds. Tests about timing let the scene run instead.
class PassersbyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(s.Start()) << s.Error();
    s.Frames(1);
    pool = CharSpawner::Instance();
    ASSERT_NE(pool, nullptr);
    const auto& ends = s.Restaurant().CharPos()[0].Transforms();
    west = ends[0].Get();
    east = ends[1].Get();
  }
  SimulationWorld s;
  CharSpawner* pool = nullptr;
  engine::SceneObject* west = nullptr;
  engine::SceneObject* east = nullptr;
};

TEST_F(PassersbyTest, PassersByWalkFromTheirEndPointToTheOtherOneAndGoBackOnArrival) {
  int fromWest = 0, fromEast = 0;
  std::vector<CharCtrl*> sent;
  // A try succeeds about 16 times in 100, so 400 tries give some 64 walkers, far more than the
  // three wanted from either end. The limit keeps the loop finite if one end is never picked.
  for (int i = 0; i < 400 && (fromWest < 3 || fromEast < 3); ++i) {
    const size_t before = s.Active<CharCtrl>().size();
    pool->Spawn();
    auto walkers = s.Active<CharCtrl>();
    // No new active walker means the draw failed, so there is nothing to check in this round.
    if (walkers.size() == before) continue;
    CharCtrl* p = walkers.back();
    sent.push_back(p);
    const engine::Vec3 at = p->Object()->Position();
    if (at == west->Position()) {
      ++fromWest;
      EXPECT_EQ(p->MoveCtrl()->Target(), east);
    } else {
      ASSERT_EQ(at, east->Position());
      ++fromEast;
      EXPECT_EQ(p->MoveCtrl()->Target(), west);
    }
    EXPECT_EQ(p->AnimationName().empty(), true);  // no step yet
  }
  EXPECT_GE(fromWest, 3);
  EXPECT_GE(fromEast, 3);
  // They walk the 12 units of the street at speed 1, always showing the front walk, then go back.
  pool->StopSpawn();
  s.Seconds(1);
  for (CharCtrl* p : sent) {
    EXPECT_FLOAT_EQ(p->MoveCtrl()->MoveSpeed(), 1.0f);
    EXPECT_EQ(p->SkeletonAnimation()->AnimationName(), "Walk_front");
  }
  // Brings the walk to 15 s, beyond the 12 s that 12 units take at speed 1.
  s.Seconds(14);
  EXPECT_TRUE(s.Active<CharCtrl>().empty());
  EXPECT_EQ(pool->SpawnedCount(), 0);
}

TEST_F(PassersbyTest, SixteenDrawsInAHundredSendSomeone) {
  int sent = 0;
  for (uint64_t seed = 1; seed <= 400; ++seed) {
    // The same seed is set twice: once to predict the draw, once for Spawn to make it. This holds
    // only while the chance is the first number Spawn draws. Results 0 to 15 send someone, which
    // is 16 values.
    engine::Random::Seed(seed);
    const bool expected = engine::Random::Range(0, 100) <= 15;
    engine::Random::Seed(seed);
    const size_t before = s.Active<CharCtrl>().size();
    pool->Spawn();
    const bool spawned = s.Active<CharCtrl>().size() > before;
    EXPECT_EQ(spawned, expected) << seed;
    sent += spawned ? 1 : 0;
  }
  // About 64 of 400 are expected; the wide bounds catch a pool that sends almost nobody or far too
  // many.
  EXPECT_GT(sent, 30);
  EXPECT_LT(sent, 110);
}

TEST_F(PassersbyTest, ThePoolTriesEveryTwoSecondsStopsOnRecallAndRestartsWhenRenovationLoadingEnds) {
  EXPECT_TRUE(pool->IsSpawning());
  pool->DeSpawnAll();
  EXPECT_FALSE(pool->IsSpawning());
  // Long enough for 15 tries at one every 2 s, had the recall left the timer running.
  s.Seconds(30);
  EXPECT_TRUE(s.Active<CharCtrl>().empty());
  LoadingRenovatePopup::OnLoadingDone.Raise();
  EXPECT_TRUE(pool->IsSpawning());
  // 30 tries: some passer-by is sent (0.84^30 is below 1 %).
  EXPECT_TRUE(s.RunUntil([&] { return !s.Active<CharCtrl>().empty(); }, 60));
}

TEST_F(PassersbyTest, AStreetWithOneEndPointSendsNobodyAndSaysSo) {
  std::vector<CharPosition> paths(1);
  paths[0].SetTransforms({west});
  s.Restaurant().SetCharPos(paths);
  engine::LogCapture log;
  // With 60 tries, a run without one successful draw is very unlikely (0.84^60 is about 0.003 %),
  // so the empty street is not just luck.
  for (int i = 0; i < 60; ++i) pool->Spawn();
  EXPECT_TRUE(s.Active<CharCtrl>().empty());
  EXPECT_TRUE(log.Contains("fewer than two end points"));
}

}  // namespace
