// Walking: the mover's steps and arrival rule, the body's animations and facing, and new targets given
// while walking.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/StateAnimator.h"
#include "game/core/MoveCtrl.h"
#include "tests/game/core/SimulationWorld.h"

namespace {

class MovementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(s.Start()) << s.Error();
    s.Frames(1);
    staff = s.Staff()[0];
  }
  engine::SceneObject* Point(engine::Vec3 at) {
    engine::SceneObject* p = s.Scene().CreateObject("Point");
    p->SetPosition(at);
    return p;
  }
  engine::SceneObject* Body() { return staff->SkeletonAnimation()->Object()->Parent(); }
  SimulationWorld s;
  BaseStaff* staff = nullptr;
};

TEST_F(MovementTest, WalkingStraightUpPlaysWalkBehindKeepsTheFacingAndArrivesIdleBehind) {
  Body()->SetLocalScale({-1, 1, 1});
  const engine::Vec3 from = staff->Object()->Position();
  int arrived = 0;
  staff->SetTarget(Point(from + engine::Vec3{0, 1.5f, 0}), [&] { ++arrived; });
  ASSERT_TRUE(s.RunUntil([&] { return staff->AnimationName() == "Walk_behind"; }, 1));
  EXPECT_EQ(staff->SkeletonAnimation()->AnimationName(), "Walk_behind");
  EXPECT_FLOAT_EQ(Body()->LocalScale().x, -1.0f);  // d.x is 0: the facing stays
  ASSERT_TRUE(s.RunUntil([&] { return arrived > 0; }, 5));
  EXPECT_EQ(staff->AnimationName(), "Idle_behind");
  EXPECT_LT(engine::Vec3::Distance(staff->Object()->Position(), from + engine::Vec3{0, 1.5f, 0}), 0.1f + 1e-4f);
  s.Frames(10);
  EXPECT_EQ(arrived, 1);
}

TEST_F(MovementTest, WalkingSidewaysMirrorsTheBodyAndArrivesIdleFront) {
  const engine::Vec3 from = staff->Object()->Position();
  int arrived = 0;
  staff->SetTarget(Point(from + engine::Vec3{1.2f, 0, 0}), [&] { ++arrived; });
  ASSERT_TRUE(s.RunUntil([&] { return staff->AnimationName() == "Walk_front"; }, 1));
  EXPECT_FLOAT_EQ(Body()->LocalScale().x, 1.0f);
  ASSERT_TRUE(s.RunUntil([&] { return arrived > 0; }, 5));
  EXPECT_EQ(staff->AnimationName(), "Idle");  // the last step had d.y == 0
  staff->SetTarget(Point(from), [&] { ++arrived; });
  ASSERT_TRUE(s.RunUntil([&] { return arrived > 1; }, 5));
  EXPECT_FLOAT_EQ(Body()->LocalScale().x, -1.0f);
}

TEST_F(MovementTest, SpeedIsWorldUnitsPerSecondAndTheArrivalCallbackComesTheFrameAfterReachingTheEnd) {
  staff->MoveCtrl()->SetMoveSpeed(1.0f);
  const engine::Vec3 from = staff->Object()->Position();
  int arrived = 0;
  staff->SetTarget(Point(from + engine::Vec3{0, -1.0f, 0}), [&] { ++arrived; });
  // The path comes on a later frame; from the first step on the root moves 1/60 per frame.
  ASSERT_TRUE(s.RunUntil([&] { return staff->MoveCtrl()->IsMoving(); }, 1));
  const float y0 = staff->Object()->Position().y;
  s.Frames(30);
  EXPECT_NEAR(y0 - staff->Object()->Position().y, 30.0f / 60.0f, 1e-3f);
  ASSERT_TRUE(s.RunUntil([&] { return arrived > 0; }, 3));
  EXPECT_LE(engine::Vec3::Distance(staff->Object()->Position(), from + engine::Vec3{0, -1.0f, 0}), 0.1f + 1e-4f);
}

TEST_F(MovementTest, AStepIsTheDirectionTimesTheSpeedTimesTheFrameTimeInThatOrder) {
  // Speeds and directions where multiplying the speed by the frame time first rounds differently.
  struct Case {
    float speed;
    engine::Vec3 to;
  };
  for (const Case c : {Case{1.32f, {3, 4, 0}}, Case{3.0f, {1, 4, 0}}, Case{1.7f, {3, 2.5f, 0}}}) {
    engine::SceneObject* walker = s.Scene().CreateObject("Walker");
    MoveCtrl* move = s.Scene().CreateObject("Mover", walker)->AddComponent<MoveCtrl>();
    move->SetMoveSpeed(c.speed);
    move->SetTarget(
        Point(c.to), [] {}, nullptr);
    // The straight path starts on the walker itself: its first step stays put and moves on to the end.
    ASSERT_TRUE(s.RunUntil([&] { return walker->Position() != engine::Vec3{}; }, 1));
    const engine::Vec2 dir = engine::Vec2(c.to.x, c.to.y).Normalized();
    const float dt = static_cast<float>(1.0 / 60.0);
    EXPECT_EQ(walker->Position().x, 0.0f + dir.x * c.speed * dt) << c.speed;
    EXPECT_EQ(walker->Position().y, 0.0f + dir.y * c.speed * dt) << c.speed;
    s.Scene().Destroy(walker);
  }
}

TEST_F(MovementTest, ANewTargetWhileWalkingNeverRunsItsCallbackAtTheEndOfTheOldPath) {
  // A bare mover without a Seeker walks straight lines, answered one frame after the request: in the
  // frame after the new target is set, the old path ends first (older wait) and the new path comes
  // second, so the old path's end must not run the new target's callback.
  engine::SceneObject* walker = s.Scene().CreateObject("Walker");
  engine::SceneObject* mover = s.Scene().CreateObject("Mover", walker);
  MoveCtrl* move = mover->AddComponent<MoveCtrl>();
  move->SetMoveSpeed(3.0f);
  engine::SceneObject* near = Point({0, -1.0f, 0});
  engine::SceneObject* far = Point({1.0f, -3.0f, 0});
  int nearDone = 0, farDone = 0;
  move->SetTarget(
      near, [&] { ++nearDone; }, nullptr);
  ASSERT_TRUE(s.RunUntil([&] { return engine::Vec3::Distance(walker->Position(), near->Position()) <= 0.1f; }, 5));
  move->SetTarget(
      far, [&] { ++farDone; }, nullptr);
  s.Frames(1);
  EXPECT_EQ(nearDone, 0);
  EXPECT_EQ(farDone, 0);
  ASSERT_TRUE(s.RunUntil([&] { return farDone > 0; }, 5));
  EXPECT_EQ(nearDone, 0);
  EXPECT_EQ(farDone, 1);
  EXPECT_LE(engine::Vec3::Distance(walker->Position(), far->Position()), 0.1f + 1e-4f);
}

TEST_F(MovementTest, ANewTargetGivenOnTheWayToTheRestPlaceReplacesTheWalkAndItsCallback) {
  const engine::Vec3 from = staff->Object()->Position();
  engine::SceneObject* near = Point(from + engine::Vec3{0, -1.0f, 0});
  engine::SceneObject* far = Point(from + engine::Vec3{0.8f, -2.5f, 0});
  int nearDone = 0, farDone = 0;
  staff->SetTarget(near, [&] { ++nearDone; });
  s.Frames(20);
  staff->SetTarget(far, [&] { ++farDone; });
  ASSERT_TRUE(s.RunUntil([&] { return farDone > 0; }, 5));
  s.Frames(5);
  EXPECT_EQ(nearDone, 0);
  EXPECT_EQ(farDone, 1);
}

TEST_F(MovementTest, APathThatCannotBeFoundLeavesTheCharacterStandingAndItsCallbackUnrun) {
  s.Scene().Destroy(s.Scene().FindWithTag("Pathfinder"));  // no grid: every request reports an error
  const engine::Vec3 from = staff->Object()->Position();
  int arrived = 0;
  staff->SetTarget(Point(from + engine::Vec3{1, 0, 0}), [&] { ++arrived; });
  s.Seconds(2);
  EXPECT_EQ(arrived, 0);
  EXPECT_EQ(staff->Object()->Position(), from);
}

TEST_F(MovementTest, StaffGoAroundTheDecorationThatWasSolidWhenTheRestaurantWasBuilt) {
  // The counter (x -3..3 at y 4) lies between the rest place and the machines; the grid knows it even
  // though its collider is off for taps since the first frame.
  const engine::Vec3 target{0, 5.2f, 0};
  int arrived = 0;
  staff->SetTarget(Point(target), [&] { ++arrived; });
  float closest = 10;
  ASSERT_TRUE(s.RunUntil(
      [&] {
        const engine::Vec3 p = staff->Object()->Position();
        if (p.y > 3.5f && p.y < 4.5f) closest = std::min(closest, 3.0f - std::abs(p.x));
        return arrived > 0;
      },
      20));
  EXPECT_LT(closest, 10.0f);  // it crossed the counter's height...
  EXPECT_LE(closest, 0.0f);   // ...beside the counter, never over it
}

TEST_F(MovementTest, SleepSetsTheAnimatorBoolAndAnyOtherAnimationClearsIt) {
  engine::StateAnimator* animator = staff->Anim();
  ASSERT_NE(animator, nullptr);
  EXPECT_TRUE(animator->GetBool("Sleep"));
  staff->SetAnim("Idle");
  EXPECT_FALSE(animator->GetBool("Sleep"));
  EXPECT_EQ(staff->SkeletonAnimation()->AnimationName(), "Idle");
}

TEST_F(MovementTest, SkinsAreChosenByNameInAnyLetterCaseAndCustomersDrawTheirsFromTheirList) {
  EXPECT_EQ(staff->SkeletonAnimation()->Skin(), "boss");  // the first one-kind staff member wears "Boss"
  s.Restaurant().SpawnStaffByUpgradeEnum(UpgradeEnum::STAFF);
  EXPECT_EQ(s.Staff()[1]->SkeletonAnimation()->Skin(), "staff");
  CustomerCtrl* c = s.SpawnCustomer();
  const std::string skin = c->SkeletonAnimation()->Skin();
  EXPECT_EQ(skin.rfind("customer", 0), 0u) << skin;
}

}  // namespace
