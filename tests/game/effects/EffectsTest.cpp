// The effect pools: timed ends, the floating gold number, coins and gems flying in, the star row, toasts.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Text.h"
#include "game/data/NumberFormat.h"
#include "game/effects/CollectGemSpawner.h"
#include "game/effects/CollectGold.h"
#include "game/effects/CollectGoldSpawner.h"
#include "game/effects/CookingDoneEffectSpawner.h"
#include "game/effects/GetGoldEffect.h"
#include "game/effects/GetGoldEffectSpawner.h"
#include "game/effects/OpenRestaurantEffectSpawner.h"
#include "game/effects/SmokeEffectSpawner.h"
#include "game/effects/StarDishSpawner.h"
#include "game/effects/Toast.h"
#include "game/effects/ToastSpawner.h"
#include "game/effects/TouchEffectSpawner.h"
#include "game/effects/UpgradeDishEffectSpawner.h"
#include "tests/game/core/SimulationWorld.h"

namespace {

// Spawns each effect through its pool in a started game simulation and checks what can be seen of
// it: whether the object is active, where it stands, what text it shows, and how often and when
// its callbacks run. Time moves only when a test runs frames or seconds through the shared world,
// and lifetimes are read from the scene clock. Most spawners are reached through their Instance(),
// so SetUp has to start the world first. Two tests instead build a gold pool by hand, one complete
// and one bare, to control exactly what the pool has to work with.
class EffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(s.Start()) << s.Error();
    s.Frames(1);
  }
  // Seconds from now until `obj` is inactive (at most `limit`).
  double LifeOf(engine::SceneObject* obj, double limit = 10) {
    // Both readings come from the scene clock, so the result counts simulated time and not run
    // time. An object that never goes inactive gives roughly the limit, which fails the caller's
    // comparison instead of hanging the test.
    const double start = s.Scene().Time();
    s.RunUntil([&] { return !obj->ActiveSelf(); }, limit);
    return s.Scene().Time() - start;
  }
  SimulationWorld s;
};

TEST_F(EffectsTest, TimedEffectsEndAfterTheirTimeAndAreReused) {
  struct Case {
    const char* name;
    // Lambdas without captures convert to this plain function pointer, so a case cannot hold a
    // spawner. Each call looks up Instance() again.
    engine::SceneObject* (*spawn)();
    double seconds;
  };
  const Case cases[] = {
      {"cooking done",
       [] {
         return CookingDoneEffectSpawner::Instance()->Spawn(engine::Vec3{1, 2, 0});
       },
       1.0},
      {"open restaurant", [] { return OpenRestaurantEffectSpawner::Instance()->Spawn(engine::Vec3{}); }, 5.0},
      {"smoke",
       [] {
         return SmokeEffectSpawner::Instance()->Spawn(engine::Vec3{1, 2, 0});
       },
       1.0},
      {"touch",
       [] {
         return TouchEffectSpawner::Instance()->Spawn(engine::Vec3{1, 2, 0});
       },
       0.5},
      {"upgrade dish", [] { return UpgradeDishEffectSpawner::Instance()->SpawnUpgrade(engine::Vec3{}); }, 0.5},
      {"up star", [] { return UpgradeDishEffectSpawner::Instance()->SpawnUpStar(engine::Vec3{}); }, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::SceneObject* obj = c.spawn();
    ASSERT_NE(obj, nullptr);
    EXPECT_TRUE(obj->ActiveSelf());
    // The tolerance is one and a half frames at 60 per second, 0.025 s. A one-second effect may
    // therefore measure from 0.975 to 1.025 s, because an end can only be noticed on a frame.
    EXPECT_NEAR(LifeOf(obj), c.seconds, 1.5 / 60.0);
    EXPECT_EQ(c.spawn(), obj);  // back in its pool, reused
    // The second use is run out as well, so this case leaves nothing active for the next one. The
    // last two cases share one spawner.
    LifeOf(obj);
  }
  // Both kinds come from the same spawner, so the name shows that each call drew from its own
  // template.
  EXPECT_EQ(UpgradeDishEffectSpawner::Instance()->SpawnUpgrade(engine::Vec3{})->Name(), "UpgradeDishEffect");
  EXPECT_EQ(UpgradeDishEffectSpawner::Instance()->SpawnUpStar(engine::Vec3{})->Name(), "UpStarEffect");
}

TEST_F(EffectsTest, TwoPressesInOneHalfSecondShowTwoRipplesEachEndingHalfASecondAfterItsPress) {
  // Overlapping uses need two objects. If the pool handed out the active one again, the second
  // press would cut the first ripple short.
  engine::SceneObject* first = TouchEffectSpawner::Instance()->Spawn(engine::Vec3{0, 0, 0});
  s.Seconds(0.2);
  engine::SceneObject* second = TouchEffectSpawner::Instance()->Spawn(engine::Vec3{1, 1, 0});
  ASSERT_NE(first, second);
  // The first ripple is now 0.51 s old and over, while the second is 0.31 s old and still has to
  // show.
  s.Seconds(0.31);
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_TRUE(second->ActiveSelf());
  // This brings the second ripple to 0.51 s, just past its own half second.
  s.Seconds(0.2);
  EXPECT_FALSE(second->ActiveSelf());
}

TEST_F(EffectsTest, TheGoldGainShowsTheBigNumberFormatAndFloatsUpOneUnitInHalfASecond) {
  engine::SceneObject* obj = GetGoldEffectSpawner::Instance()->Spawn(engine::Vec3{2, 3, 0}, 1234567);
  ASSERT_NE(obj, nullptr);
  GetGoldEffect* effect = obj->GetComponent<GetGoldEffect>();
  EXPECT_EQ(effect->Text()->GetText(), NumberFormat::Format(1234567));
  // Guards the check above: if Format returned the plain digits, comparing with it would prove
  // nothing about the big-number format.
  EXPECT_NE(effect->Text()->GetText(), "1234567");
  // The rise is read from the canvas's local position, so the point the effect was spawned at does
  // not enter into it.
  EXPECT_FLOAT_EQ(effect->Canvas()->LocalPosition().y, 0.0f);
  // Half of the 0.5 s life should give half of the one-unit rise.
  s.Seconds(0.25);
  EXPECT_NEAR(effect->Canvas()->LocalPosition().y, 0.5f, 0.05f);
  // At 0.49 s the rise is about 0.98, within 0.05 of the full unit. The check has to come before
  // 0.5 s, when the object goes inactive.
  s.Seconds(0.24);
  EXPECT_NEAR(effect->Canvas()->LocalPosition().y, 1.0f, 0.05f);
  s.Seconds(0.02);
  EXPECT_FALSE(obj->ActiveSelf());
  // Reused: it starts from the bottom again.
  engine::SceneObject* again = GetGoldEffectSpawner::Instance()->Spawn(engine::Vec3{}, 5);
  EXPECT_EQ(again, obj);
  // The pointer taken from the first use still serves, because the check above proved that the
  // same object came back.
  EXPECT_FLOAT_EQ(effect->Canvas()->LocalPosition().y, 0.0f);
}

TEST_F(EffectsTest, TenCoinsCallBackTenTimesAndCompleteOnceAfterOnePointEightTwoSeconds) {
  // A coin pool with a ten-coin group, built here.
  engine::SceneObject* root = s.Scene().CreateObject("Coins");
  engine::SceneObject* list = s.Scene().CreateObject("Templates", root);
  engine::SceneObject* group = s.Scene().CreateObject("TenCoins", list);
  // The coins start at x = 0, 0.1 and so on up to 0.9, so each has its own authored place to
  // return to.
  for (int i = 0; i < 10; ++i)
    s.Scene().CreateObject("Coin", group)->SetLocalPosition({0.1f * static_cast<float>(i), 0, 0});
  group->AddComponent<CollectGold>();
  s.Scene().CreateObject("Holder", root);
  s.Scene().CreateObject("Target", root)->SetPosition({-3, 8, 0});
  // The spawner is added last. No pointers to the templates, holder or target are passed to it, so
  // the tree has to be complete for it to work from.
  CollectGoldSpawner* pool = root->AddComponent<CollectGoldSpawner>();

  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);  // the second round reuses the group: the coins start where they were authored
    // Counted afresh each round, so a callback left over from the first round would show up as a
    // wrong count in the second.
    int arrived = 0, completed = 0;
    double completedAt = -1;
    const double start = s.Scene().Time();
    // The callbacks refer to this round's locals, so the run below must outlast the whole flight
    // before the round ends.
    pool->SpawnCollectGold(
        {0, 0, 0}, [&](float) { ++arrived; },
        [&] {
          ++completed;
          completedAt = s.Scene().Time() - start;
        });
    s.Seconds(2.5);
    EXPECT_EQ(arrived, 10);
    EXPECT_EQ(completed, 1);
    // The first coin needs 1.37 s and each of the nine after it follows 0.05 s later: 1.37 + 0.45
    // = 1.82 s.
    EXPECT_NEAR(completedAt, 1.37 + 0.05 * 9, 1.5 / 60.0);
  }
}

TEST_F(EffectsTest, TheGemArrivesAfterOneAndAHalfSecondsAtTheTargetAndGoesBack) {
  CollectGemSpawner* pool = CollectGemSpawner::Instance();
  int completed = 0;
  double at = -1;
  const double start = s.Scene().Time();
  pool->SpawnGem({1, 1, 0}, [&] {
    ++completed;
    at = s.Scene().Time() - start;
  });
  // The gem counts as spawned while it flies. Seeing 1 here gives the 0 at the end its meaning:
  // the gem went out and came back.
  ASSERT_EQ(pool->SpawnedCount(), 1);
  s.Seconds(2);
  EXPECT_EQ(completed, 1);
  // The time is taken inside the callback, because the run goes on to 2 s and the clock afterwards
  // would say nothing about the arrival.
  EXPECT_NEAR(at, 1.5, 1.5 / 60.0);
  EXPECT_EQ(pool->SpawnedCount(), 0);
}

TEST_F(EffectsTest, ARewardIsNeverLostWhenTheFlyInCannotBeShown) {
  engine::SceneObject* root = s.Scene().CreateObject("BareGold");
  // This pool has no templates, holder or target, so there is nothing it could fly in.
  CollectGoldSpawner* pool = root->AddComponent<CollectGoldSpawner>();
  int completed = 0;
  // The arrival callback is null too, so only the completion can tell the caller that the reward
  // is due.
  pool->SpawnCollectGold({0, 0, 0}, nullptr, [&] { ++completed; });
  EXPECT_EQ(completed, 0);  // not during the call
  s.Frames(2);
  EXPECT_EQ(completed, 1);
}

TEST_F(EffectsTest, TheStarRowShowsOneStarPerValueTheLastUnfilledBelowTheTopLevel) {
  StarDishSpawner* stars = StarDishSpawner::Instance();
  // The star's first child is its filled picture, so that child's active state tells a filled star
  // from an empty one.
  auto filled = [](const engine::ObjectRef& star) { return star->Child(0)->ActiveSelf(); };
  // Below the top level a value of 3 gives three stars, of which the last is still empty.
  stars->ShowStar(3, false);
  ASSERT_EQ(stars->StarShow().size(), 3u);
  EXPECT_TRUE(filled(stars->StarShow()[0]));
  EXPECT_TRUE(filled(stars->StarShow()[1]));
  EXPECT_FALSE(filled(stars->StarShow()[2]));
  // The stars come from a pool, so their order under the parent has to be checked separately from
  // their order in the list.
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(stars->StarShow()[i]->SiblingIndex(), static_cast<int>(i));

  // The same value does not redraw, even with another top-level flag.
  stars->ShowStar(3, true);
  EXPECT_EQ(stars->StarShow().size(), 3u);
  // Overwrites the remembered value, so the next call no longer counts as a repeat and draws the
  // row again with the new flag.
  stars->SetStar(-1);
  stars->ShowStar(3, true);
  // At the top level the empty last star is left out: a value of 3 now shows two stars, both
  // filled.
  ASSERT_EQ(stars->StarShow().size(), 2u);
  EXPECT_TRUE(filled(stars->StarShow()[0]));
  EXPECT_TRUE(filled(stars->StarShow()[1]));

  // The row starts over with a single star here: 6 shows it empty and 7 shows it filled.
  stars->ShowStar(6, false);
  ASSERT_EQ(stars->StarShow().size(), 1u);
  EXPECT_FALSE(filled(stars->StarShow()[0]));
  stars->ShowStar(7, false);
  ASSERT_EQ(stars->StarShow().size(), 1u);
  EXPECT_TRUE(filled(stars->StarShow()[0]));
  // The stars of the longer rows must have gone back to the pool, leaving only the one on show.
  EXPECT_EQ(stars->SpawnedCount(), 1);
}

TEST_F(EffectsTest, ToastsShowBelowTheMiddleForOneSecondEach) {
  ToastSpawner::Instance()->ShowToast("Not Enough Gem");
  // The half-second gap makes the two lives overlap, so both toasts are active at once and still
  // end separately.
  s.Seconds(0.5);
  ToastSpawner::Instance()->ShowToast("Ad is not ready");
  auto toasts = s.Active<Toast>();
  ASSERT_EQ(toasts.size(), 2u);
  const float size = engine::Camera::Main()->OrthographicSize();
  // The orthographic size is half the view's height, so -0.7 of it lies 70 percent of the way from
  // the middle to the bottom edge.
  EXPECT_EQ(toasts[0]->Object()->Position(), (engine::Vec3{0, -0.7f * size, 0}));
  EXPECT_EQ(toasts[0]->Text()->GetText(), "Not Enough Gem");
  EXPECT_EQ(toasts[1]->Text()->GetText(), "Ad is not ready");
  // The first toast is now 1.01 s old and gone; the second is 0.51 s old and stays until the next
  // step brings it to 1.01 s.
  s.Seconds(0.51);
  EXPECT_EQ(s.Active<Toast>().size(), 1u);
  s.Seconds(0.5);
  EXPECT_TRUE(s.Active<Toast>().empty());
}

TEST_F(EffectsTest, ToastsAndFlyInsKeepTheirPlaceOnScreenWhenTheRestaurantIsScrolled) {
  engine::Camera* cam = engine::Camera::Main();
  ASSERT_NE(cam, nullptr);
  const engine::Vec3 scroll{0.5f, 5, 0};
  // The camera moves before anything is spawned, so each place has to be worked out from where the
  // camera is now.
  cam->Object()->SetPosition(cam->Object()->Position() + scroll);
  const float size = cam->OrthographicSize();

  ToastSpawner::Instance()->ShowToast("Not Enough Gem");
  auto toasts = s.Active<Toast>();
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0]->Object()->Position(), (engine::Vec3{0.5f, 5 - 0.7f * size, 0}));

  // The counters' points are authored for a camera at the origin.
  CollectGemSpawner* gems = CollectGemSpawner::Instance();
  CollectGoldSpawner* gold = CollectGoldSpawner::Instance();
  ASSERT_TRUE(gems && gems->Target() && gold && gold->Target());
  // A landing point on the screen moves with the view, so the expected world point is the authored
  // one plus the scroll.
  const engine::Vec3 gemAt = gems->Target()->Position() + scroll;
  const engine::Vec3 goldAt = gold->Target()->Position() + scroll;
  int landed = 0;
  gems->SpawnGem({1, 1, 0}, [&] {
    ++landed;
    // Measured inside the callback, while the gem is still at its landing point under the holder.
    // By the end of the run it is back in its pool.
    EXPECT_LT(engine::Vec3::Distance(gems->Holder()->Child(0)->Position(), gemAt), 1e-4f);
  });
  gold->SpawnCollectGold({0, 0, 0}, nullptr, [&] {
    ++landed;
    engine::SceneObject* group = gold->Holder()->Child(0);
    // Completion comes after the last coin, so by then every coin of the group has to stand at the
    // target.
    for (size_t i = 0; i < group->ChildCount(); ++i)
      EXPECT_LT(engine::Vec3::Distance(group->Child(i)->Position(), goldAt), 1e-4f) << "coin " << i;
  });
  s.Seconds(2.5);
  // The position checks sit inside the callbacks and would be skipped without a sound if one never
  // ran, so the count has to prove that both did.
  EXPECT_EQ(landed, 2);
}

TEST_F(EffectsTest, RecallingCookingDoneEffectsDropsTheirTimers) {
  engine::SceneObject* obj = CookingDoneEffectSpawner::Instance()->Spawn(engine::Vec3{});
  s.Seconds(0.5);
  CookingDoneEffectSpawner::Instance()->DeSpawnAll();
  EXPECT_FALSE(obj->ActiveSelf());
  // Getting the same object back is what makes the test bite: a timer left from the first use
  // would now act on the second.
  ASSERT_EQ(CookingDoneEffectSpawner::Instance()->Spawn(engine::Vec3{}), obj);
  // The recalled use would have ended 0.5 s into this one. At 0.7 s the object must still be
  // active, as its own second is not over.
  s.Seconds(0.7);  // the recalled use would have ended here
  EXPECT_TRUE(obj->ActiveSelf());
  // 0.7 + 0.35 = 1.05 s, just past the one second that belongs to this use.
  s.Seconds(0.35);
  EXPECT_FALSE(obj->ActiveSelf());
}

}  // namespace
