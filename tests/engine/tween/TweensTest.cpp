// The tween system: timing at 60 fps, loops, completion, kills, owners, targets, sequences and groups.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"

using engine::Component;
using engine::Ease;
using engine::LoopType;
using engine::Scene;
using engine::SceneObject;
using engine::TweenHandle;
using engine::Tweens;
using engine::Vec3;

namespace {

// At this step 0.3 s is 18 frames. Repeated addition of 1/60 is not exact in a double, so the
// tests that name a frame also pin that rounding costs no extra one.
constexpr double kFrame = 1.0 / 60.0;

// Carries no behaviour: it only gives a tween a component to belong to, whose object can be
// deactivated or destroyed.
struct Owner : Component {};

// Creates a tween from inside OnFrame, to see when a tween made during a frame takes its first step.
struct Starter : Component {
  std::function<void()> once;
  void OnFrame() override {
    // The exchange empties the member before the call, so the function runs in one frame only, and
    // the moved-out copy stays alive until the call returns.
    if (once) std::exchange(once, nullptr)();
  }
};

class TweensTest : public ::testing::Test {
 protected:
  // Steps the whole scene rather than the tween system alone, so component frames and tween steps
  // keep their real order.
  void Run(int frames, double dt = kFrame) {
    for (int i = 0; i < frames; ++i) scene.Step(dt);
  }
  // Frames until `done` reads true (at most `limit`); the count of frames stepped.
  int FramesUntil(const bool& done, int limit = 1000) {
    // The flag is taken by reference because a completion sets it during Step; a copy would stay
    // false. Counting from 1 includes the frame in which it turned true.
    for (int i = 1; i <= limit; ++i) {
      scene.Step(kFrame);
      if (done) return i;
    }
    // No valid count is negative, so a tween that never ends fails the caller's comparison instead
    // of hanging the test.
    return -1;
  }

  // Must stay the first of these three members: the two below are initialised from it, and members
  // are initialised in the order they are declared.
  Scene scene;
  Tweens& tw = scene.System<Tweens>();
  SceneObject* obj = scene.CreateObject("Target");
};

TEST_F(TweensTest, LinearScaleOfPointThreeSecondsAtSixtyFpsArrivesOnFrameEighteen) {
  bool done = false;
  const TweenHandle h =
      tw.ScaleTo(obj, {1.05f, 1.05f, 1.05f}, 0.3f).Ease(Ease::Linear).OnComplete([&] { done = true; });
  // Nine of 18 frames give 1 + 0.05 * 0.5 = 1.025. After eight more, 17 of 18, the scale is about
  // 1.047, still short of the target.
  Run(9);
  EXPECT_NEAR(obj->LocalScale().x, 1.025f, 1e-5f);  // half way
  Run(8);
  EXPECT_FALSE(done);
  EXPECT_LT(obj->LocalScale().x, 1.05f);
  Run(1);
  EXPECT_TRUE(done);
  // Compared exactly: the last step has to leave the target value itself, not an interpolation
  // that comes close to it.
  EXPECT_EQ(obj->LocalScale(), (Vec3{1.05f, 1.05f, 1.05f}));
  EXPECT_FALSE(tw.IsAlive(h));
}

TEST_F(TweensTest, ATweenMadeDuringAFrameTakesItsFirstStepInTheNextFrame) {
  // Same rule as WaitSeconds: made in frame 1, it ends in the first frame where 0.3 s have passed since.
  bool done = false;
  // The lambda runs inside the first Step, so the tween is created while that frame is under way.
  // The locals it captures by reference outlive all the steps below.
  obj->AddComponent<Starter>()->once = [&] { tw.ScaleTo(obj, {2, 2, 2}, 0.3).OnComplete([&] { done = true; }); };
  Run(1);
  EXPECT_EQ(obj->LocalScale().x, 1.0f);
  EXPECT_EQ(FramesUntil(done), 18);  // frame 19 of the scene
  EXPECT_EQ(scene.FrameCount(), 19u);
}

// Elapsed time over duration has no meaning at zero length, so this case pins the result: the
// target is written and completion runs once, in one step.
TEST_F(TweensTest, ZeroDurationCompletesOnItsFirstStep) {
  int completions = 0;
  tw.MoveTo(obj, {3, 4, 0}, 0.0).OnComplete([&] { ++completions; });
  Run(1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(obj->Position(), (Vec3{3, 4, 0}));
}

TEST_F(TweensTest, TimeScaleSpeedsTweensUp) {
  scene.SetTimeScale(2.0);
  bool done = false;
  tw.ScaleTo(obj, {2, 2, 2}, 0.3).OnComplete([&] { done = true; });
  // Each frame now advances tweens by 2/60 s, so 0.3 s takes 9 frames instead of 18.
  EXPECT_EQ(FramesUntil(done), 9);
}

TEST_F(TweensTest, EachKindWritesItsOwnValue) {
  // A parent moved and scaled tells world positions from local ones.
  SceneObject* parent = scene.CreateObject("Parent");
  // With this parent, world x = 10 + 2 * local x. World 0 therefore means local -5, and a MoveTo
  // that wrote local values would end at world 10 and fail.
  parent->SetLocalPosition({10, 0, 0});
  parent->SetLocalScale({2, 2, 1});
  obj->SetParent(parent, false);
  obj->SetLocalPosition({1, 1, 5});

  struct Case {
    const char* name;
    std::function<void()> start;
    std::function<void()> check;
  };
  const std::vector<Case> cases = {
      {"ScaleTo",
       [&] {
         tw.ScaleTo(obj, {3, 4, 5}, 0.2);
       },
       [&] {
         EXPECT_EQ(obj->LocalScale(), (Vec3{3, 4, 5}));
       }},
      {"MoveTo (world)",
       [&] {
         tw.MoveTo(obj, {0, 0, 0}, 0.2);
       },
       [&] {
         EXPECT_EQ(obj->Position(), (Vec3{0, 0, 0}));
       }},
      {"LocalMoveTo",
       [&] {
         tw.LocalMoveTo(obj, {2, 3, 0}, 0.2);
       },
       [&] {
         EXPECT_EQ(obj->LocalPosition(), (Vec3{2, 3, 0}));
       }},
      {"LocalMoveYTo keeps x and z", [&] { tw.LocalMoveYTo(obj, 7, 0.2); },
       [&] {
         EXPECT_EQ(obj->LocalPosition(), (Vec3{1, 7, 5}));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one object, so each starts from the same pose. The x = 1 and z = 5 expected
    // of LocalMoveYTo come from here, not from the case before it.
    obj->SetLocalPosition({1, 1, 5});
    obj->SetLocalScale({1, 1, 1});
    c.start();
    // 0.2 s is 12 frames; the thirteenth is to spare.
    Run(13);
    c.check();
  }
}

TEST_F(TweensTest, FloatTweenHandsEveryValueToItsSetter) {
  std::vector<float> seen;
  tw.Float(0.0f, 1.0f, 0.5, [&](float v) { seen.push_back(v); }).Ease(Ease::InQuad);
  // Steps of 0.125 s are exact in binary and cut the 0.5 s into quarters: InQuad gives 0.25^2 =
  // 0.0625, then 0.25, 0.5625 and 1. Four values also mean that the setter is not called on
  // creation.
  Run(4, 0.125);
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_FLOAT_EQ(seen[0], 0.0625f);
  EXPECT_FLOAT_EQ(seen[1], 0.25f);
  EXPECT_FLOAT_EQ(seen[3], 1.0f);
}

TEST_F(TweensTest, LoopsRestartOrGoBackAndForth) {
  struct Case {
    LoopType type;
    std::vector<float> expected;  // scale x after each 0.125 s step of a 0.5 s 1 → 2 tween, two rounds
  };
  // At step 4 the rounds meet: Yoyo shows the far end, 2.0, while Restart already shows the start
  // of round two, 1.0. Only its final round stays at 2.0. No ease is named, so the even steps also
  // pin linear as the default.
  const Case cases[] = {
      {LoopType::Yoyo, {1.25f, 1.5f, 1.75f, 2.0f, 1.75f, 1.5f, 1.25f, 1.0f}},
      {LoopType::Restart, {1.25f, 1.5f, 1.75f, 1.0f, 1.25f, 1.5f, 1.75f, 2.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::EnumName(c.type));
    obj->SetLocalScale(Vec3::One());
    int completions = 0;
    tw.ScaleTo(obj, {2, 2, 2}, 0.5).Loops(2, c.type).OnComplete([&] { ++completions; });
    for (size_t i = 0; i < c.expected.size(); ++i) {
      scene.Step(0.125);
      EXPECT_NEAR(obj->LocalScale().x, c.expected[i], 1e-5f) << "step " << i + 1;
      EXPECT_EQ(completions, i + 1 == c.expected.size() ? 1 : 0) << "step " << i + 1;
    }
  }
}

TEST_F(TweensTest, EndlessYoyoNeverCompletesAndStaysBetweenItsEnds) {
  bool done = false;
  const TweenHandle pulse =
      tw.ScaleTo(obj, {1.05f, 1.05f, 1.05f}, 0.3).Loops(-1, LoopType::Yoyo).OnComplete([&] { done = true; });
  // Both begin outside the tween's range, so the first sample replaces them. Each leg is 18
  // frames, so samples fall on both ends, and 600 frames cover more than 33 legs.
  float low = 2, high = 0;
  for (int i = 0; i < 600; ++i) {
    scene.Step(kFrame);
    low = std::min(low, obj->LocalScale().x);
    high = std::max(high, obj->LocalScale().x);
  }
  EXPECT_FALSE(done);
  EXPECT_TRUE(tw.IsAlive(pulse));
  EXPECT_NEAR(low, 1.0f, 1e-5f);
  EXPECT_NEAR(high, 1.05f, 1e-5f);
}

TEST_F(TweensTest, CompletionRunsExactlyOnceAndLaterKillsAreHarmless) {
  int completions = 0;
  // The completion reads h through a reference. That works because it first runs in a later Step,
  // when h has been assigned.
  const TweenHandle h = tw.ScaleTo(obj, {2, 2, 2}, 0.1).OnComplete([&] {
    ++completions;
    EXPECT_FALSE(tw.IsAlive(h));  // dead already inside its own completion
  });
  Run(30);
  tw.Kill(h);
  // Asking for completion on a finished tween must not run its callback a second time.
  tw.Kill(h, true);
  Run(5);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweensTest, KillStopsWhereItStandsWithoutCompletion) {
  bool done = false;
  const TweenHandle h = tw.ScaleTo(obj, {2, 2, 2}, 1.0).OnComplete([&] { done = true; });
  // 30 of 60 frames, hence the scale of about 1.5 checked at the end.
  Run(30);
  const Vec3 halfway = obj->LocalScale();
  tw.Kill(h);
  tw.Kill(h);  // twice: harmless
  Run(60);
  EXPECT_FALSE(done);
  EXPECT_FALSE(tw.IsAlive(h));
  EXPECT_EQ(obj->LocalScale(), halfway);
  EXPECT_NEAR(halfway.x, 1.5f, 1e-4f);
}

TEST_F(TweensTest, KillWithCompletionJumpsToTheEnd) {
  struct Case {
    const char* name;
    int loops;
    LoopType type;
    float expected;
  };
  // An even number of Yoyo legs ends where it began, so completing gives 1.0. An endless tween has
  // no last round, so the end of the forward leg, 2.0, stands in for it.
  const Case cases[] = {
      {"one round", 1, LoopType::Restart, 2.0f},
      {"there and back", 2, LoopType::Yoyo, 1.0f},
      {"endless pulse: the end of its forward leg", -1, LoopType::Yoyo, 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    obj->SetLocalScale(Vec3::One());
    int completions = 0;
    const TweenHandle h = tw.ScaleTo(obj, {2, 2, 2}, 1.0).Loops(c.loops, c.type).OnComplete([&] { ++completions; });
    Run(10);
    tw.Kill(h, true);
    EXPECT_FLOAT_EQ(obj->LocalScale().x, c.expected);
    EXPECT_EQ(completions, 1);
    Run(10);
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(TweensTest, MachinePulseStopsThenScalesBackToOne) {
  // The cooking machine: endless pulse, stopped where it stands, then a 0.3 s tween back to 1.
  const TweenHandle pulse = tw.ScaleTo(obj, {1.05f, 1.05f, 1.05f}, 0.3).Loops(-1, LoopType::Yoyo);
  // 18 frames up and 7 back down leave the scale near 1.03. The second tween starts from there and
  // still takes its full 18 frames, however short the way.
  Run(25);
  tw.Kill(pulse);
  bool back = false;
  tw.ScaleTo(obj, Vec3::One(), 0.3).OnComplete([&] { back = true; });
  EXPECT_EQ(FramesUntil(back), 18);
  EXPECT_EQ(obj->LocalScale(), Vec3::One());
}

TEST_F(TweensTest, StaleHandleNeverReachesTheTweenThatReusedItsSlot) {
  const TweenHandle first = tw.ScaleTo(obj, {2, 2, 2}, 0.05);
  Run(5);
  ASSERT_FALSE(tw.IsAlive(first));
  // The first tween lasted 3 frames and its slot is free again. The handles differ only by
  // generation, which is what keeps Kill(first) from ending this tween.
  const TweenHandle second = tw.ScaleTo(obj, {3, 3, 3}, 1.0);
  EXPECT_EQ(second.index, first.index);  // the slot was recycled...
  EXPECT_NE(second, first);              // ...under a new generation
  tw.Kill(first);
  EXPECT_TRUE(tw.IsAlive(second));
}

TEST_F(TweensTest, OwnerGoingInactiveOrDestroyedKillsItsTweens) {
  struct Case {
    const char* name;
    std::function<void(SceneObject*)> halt;
  };
  const Case cases[] = {
      {"deactivated", [](SceneObject* o) { o->SetActive(false); }},
      {"parent deactivated", [](SceneObject* o) { o->Parent()->SetActive(false); }},
      {"destroyed", [this](SceneObject* o) { scene.Destroy(o); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh holder for each case, so deactivating the parent or destroying the owner leaves
    // nothing behind for the next. The target, obj, is outside this hierarchy: only the owner's
    // fate can end the tween.
    SceneObject* holder = scene.CreateObject("Holder");
    SceneObject* ownerObject = scene.CreateObject("Owner", holder);
    Owner* owner = ownerObject->AddComponent<Owner>();
    obj->SetLocalScale(Vec3::One());
    bool done = false;
    const TweenHandle owned = tw.ScaleTo(obj, {2, 2, 2}, 0.5).Owner(owner).OnComplete([&] { done = true; });
    // Has no owner, so it has to survive all three ways of halting.
    const TweenHandle free = tw.ScaleTo(scene.CreateObject("Other"), {2, 2, 2}, 0.5);
    Run(5);
    const Vec3 before = obj->LocalScale();
    c.halt(ownerObject);
    EXPECT_FALSE(tw.IsAlive(owned));  // at once, not at the next step
    EXPECT_TRUE(tw.IsAlive(free));
    Run(60);
    EXPECT_FALSE(done);
    EXPECT_EQ(obj->LocalScale(), before);
    scene.Destroy(holder);
  }
}

TEST_F(TweensTest, TweenOfADestroyedTargetIsDroppedWithoutCompletion) {
  SceneObject* doomed = scene.CreateObject("Doomed");
  bool done = false;
  int updates = 0;
  const TweenHandle h = tw.MoveTo(doomed, {5, 0, 0}, 0.5).OnUpdate([&] { ++updates; }).OnComplete([&] { done = true; });
  Run(3);
  scene.Destroy(doomed);
  Run(60);
  EXPECT_FALSE(tw.IsAlive(h));
  EXPECT_FALSE(done);
  // One update for each step before the destruction and none after it, so the callback never runs
  // for a target that is gone.
  EXPECT_EQ(updates, 3);
  EXPECT_EQ(tw.ActiveCount(), 0u);
}

TEST_F(TweensTest, CallbacksMayKillAndCreateTweensMidStep) {
  // A completion that starts the next tween on the same target, and an update that kills another tween.
  TweenHandle victim = tw.ScaleTo(scene.CreateObject("Victim"), {2, 2, 2}, 1.0);
  int chained = 0;
  // Both callbacks change the set of tweens while the system is stepping it: one kills a tween
  // other than its own, the other adds one.
  tw.MoveTo(obj, {1, 0, 0}, 0.1).OnUpdate([&] { tw.Kill(victim); }).OnComplete([&] {
    tw.MoveTo(obj, {2, 0, 0}, 0.1).OnComplete([&] { ++chained; });
  });
  Run(1);
  EXPECT_FALSE(tw.IsAlive(victim));
  Run(5);                              // 0.1 s: the first move ends and makes the second
  EXPECT_EQ(obj->Position().x, 1.0f);  // which takes its first step in the next frame
  // Each move takes 6 frames. The second runs from frame 7 to frame 12, so after frame 11 it has
  // not completed.
  Run(5);
  EXPECT_EQ(chained, 0);
  Run(1);
  EXPECT_EQ(chained, 1);
  EXPECT_EQ(obj->Position().x, 2.0f);
}

// --- sequences -----------------------------------------------------------------------------------------------

TEST_F(TweensTest, GemFlightOfJumpPauseAndMoveCompletesAtOneAndAHalfSeconds) {
  const Vec3 from{0, 0, 0}, landing{0.2f, -1.2f, 0}, counter{3, 8, 0};
  obj->SetPosition(from);
  bool done = false;
  float highest = -10;
  // Children run one after another: 0.5 s jump, 0.2 s pause and 0.8 s move make 1.5 s, or 90
  // frames.
  tw.CreateSequence()
      .Append(tw.JumpTo(obj, landing, 2.5f, 1, 0.5).Ease(Ease::OutQuad).OnUpdate([&] {
        highest = std::max(highest, obj->Position().y);
      }))
      .AppendInterval(0.2)
      .Append(tw.MoveTo(obj, counter, 0.8).Ease(Ease::InQuart))
      .OnComplete([&] { done = true; });
  Run(30);  // 0.5 s: landed
  EXPECT_NEAR(obj->Position().x, landing.x, 1e-5f);
  EXPECT_NEAR(obj->Position().y, landing.y, 1e-5f);
  EXPECT_GT(highest, 1.5f);  // it arced on the way
  Run(11);                   // inside the pause, nothing moves
  EXPECT_NEAR(obj->Position().y, landing.y, 1e-5f);
  Run(48);  // 89 frames
  EXPECT_FALSE(done);
  Run(1);  // 90 frames = 1.5 s
  EXPECT_TRUE(done);
  EXPECT_EQ(obj->Position(), counter);
}

TEST_F(TweensTest, ParallelGroupOfTenCoinsCompletesWhenTheLastCoinArrives) {
  // Coin i: wait 0.05 i, scale to 0.8 over 0.5 s, wait 0.07 s, move 0.8 s (back-in), scale 0 at once.
  // The last of n coins arrives after 1.37 + 0.05 (n - 1) s: 1.82 s for ten, frame 110 at 60 fps.
  const Vec3 counter{2, 9, 0};
  std::vector<SceneObject*> coins;
  std::vector<int> arrivedAtFrame;
  int groupDone = 0, groupDoneFrame = 0;
  engine::TweenSequence group = tw.CreateParallel();
  // Starts lie 0.05 s, or 3 frames, apart, so the last of ten arrives 27 frames after the first:
  // 83 + 27 = 110. Coin 0 also exercises an interval of zero length.
  for (int i = 0; i < 10; ++i) {
    SceneObject* coin = scene.CreateObject("Coin", obj);
    coins.push_back(coin);
    group.Add(tw.CreateSequence()
                  .AppendInterval(0.05 * i)
                  .Append(tw.ScaleTo(coin, {0.8f, 0.8f, 0.8f}, 0.5))
                  .AppendInterval(0.07)
                  .Append(tw.MoveTo(coin, counter, 0.8).Ease(Ease::InBack))
                  .AppendCallback([coin] {
                    // The coin pointer is captured by value because the loop variable is gone by
                    // the time this runs.
                    coin->SetLocalScale({0, 0, 0});
                  })
                  .OnComplete([&] { arrivedAtFrame.push_back(static_cast<int>(scene.FrameCount())); }));
  }
  group.OnComplete([&] {
    ++groupDone;
    groupDoneFrame = static_cast<int>(scene.FrameCount());
  });
  Run(200);
  ASSERT_EQ(arrivedAtFrame.size(), 10u);
  EXPECT_EQ(arrivedAtFrame.front(), 83);  // 1.37 s → the first frame at or after it
  EXPECT_EQ(arrivedAtFrame.back(), 110);
  EXPECT_EQ(groupDone, 1);
  EXPECT_EQ(groupDoneFrame, 110);
  for (SceneObject* coin : coins) {
    EXPECT_EQ(coin->Position(), counter);
    EXPECT_EQ(coin->LocalScale(), (Vec3{0, 0, 0}));  // the finished scale tween does not write again
  }
}

TEST_F(TweensTest, GroupStillCompletesWhenOneCoinIsDestroyedOnTheWay) {
  // The wallet adds the gold in the group's completion: a lost coin must not lose the gold.
  SceneObject* a = scene.CreateObject("A");
  SceneObject* b = scene.CreateObject("B");
  int subs = 0;
  bool done = false;
  tw.CreateParallel()
      .Add(tw.MoveTo(a, {1, 0, 0}, 0.5).OnComplete([&] { ++subs; }))
      .Add(tw.MoveTo(b, {1, 0, 0}, 0.5).OnComplete([&] { ++subs; }))
      .OnComplete([&] { done = true; });
  Run(10);
  // Frame 10 of 30, so both moves are under way. The lost child's own completion never runs, which
  // is why subs ends at 1, yet the group counts that child as finished.
  scene.Destroy(a);
  Run(30);
  EXPECT_TRUE(done);
  EXPECT_EQ(subs, 1);
  EXPECT_EQ(b->Position(), (Vec3{1, 0, 0}));
}

TEST_F(TweensTest, JoinRunsBesideThePreviousChildAndInsertAtItsTime) {
  SceneObject* other = scene.CreateObject("Other");
  std::vector<std::string> order;
  // The move covers 0 to 0.25 s and the joined scale 0 to 0.5 s. The inserted callback's time
  // counts from the start of the sequence, so at 0.125 s a step the events fall on steps 2, 3 and
  // 4, and the sequence completes after its last child.
  tw.CreateSequence()
      .Append(tw.MoveTo(obj, {1, 0, 0}, 0.25).OnComplete([&] { order.push_back("move"); }))
      .Join(tw.ScaleTo(other, {2, 2, 2}, 0.5).OnComplete([&] { order.push_back("scale"); }))
      .InsertCallback(0.375, [&] { order.push_back("callback"); })
      .OnComplete([&] { order.push_back("sequence"); });
  scene.Step(0.125);
  EXPECT_NEAR(obj->Position().x, 0.5f, 1e-5f);
  EXPECT_NEAR(other->LocalScale().x, 1.25f, 1e-5f);
  Run(3, 0.125);
  EXPECT_EQ(order, (std::vector<std::string>{"move", "callback", "scale", "sequence"}));
}

TEST_F(TweensTest, RestartedSequenceBeginsAgainFromItsFirstChildsStart) {
  obj->SetPosition({0, 0, 0});
  int rounds = 0;
  bool done = false;
  tw.CreateSequence()
      .Append(tw.MoveTo(obj, {1, 0, 0}, 0.25))
      .Append(tw.MoveTo(obj, {1, 1, 0}, 0.25))
      .AppendCallback([&] { ++rounds; })
      .Loops(2, LoopType::Restart)
      .OnComplete([&] { done = true; });
  Run(4, 0.125);  // round one done
  EXPECT_EQ(rounds, 1);
  // 0.0625 of 0.25 s gives x = 0.25. Round one left the object at (1, 1, 0), so this holds only if
  // the restart puts back the start of the first move, y included.
  scene.Step(0.0625);  // a quarter into the first move of round two
  EXPECT_NEAR(obj->Position().x, 0.25f, 1e-5f);
  EXPECT_NEAR(obj->Position().y, 0.0f, 1e-5f);
  Run(10, 0.125);
  EXPECT_EQ(rounds, 2);
  EXPECT_TRUE(done);
  EXPECT_EQ(obj->Position(), (Vec3{1, 1, 0}));
}

TEST_F(TweensTest, KillingAChildKillsItsOutermostSequenceAndOwnerRulesFromTheTop) {
  Owner* owner = scene.CreateObject("Owner")->AddComponent<Owner>();
  TweenHandle inner;
  bool done = false;
  // The assignment inside Append keeps a handle to the innermost tween while also passing it on as
  // the child.
  const TweenHandle outer = tw.CreateSequence()
                                .Append(tw.CreateSequence().Append(inner = tw.ScaleTo(obj, {2, 2, 2}, 1.0)))
                                .Owner(owner)
                                .OnComplete([&] { done = true; });
  Run(3);
  tw.Kill(inner);
  EXPECT_FALSE(tw.IsAlive(outer));
  // Only the outer sequence names an owner; its child has to end with it all the same.
  const TweenHandle again = tw.CreateSequence().Append(tw.ScaleTo(obj, {3, 3, 3}, 1.0)).Owner(owner);
  Run(3);
  owner->Object()->SetActive(false);
  EXPECT_FALSE(tw.IsAlive(again));
  EXPECT_FALSE(done);
  // Counts what is left of both sequences, so no child may outlive its parent.
  EXPECT_EQ(tw.ActiveCount(), 0u);
}

TEST_F(TweensTest, StartedSequenceRefusesNewChildrenAndDropsRefusedCallbacks) {
  int calls = 0;
  engine::TweenSequence s = tw.CreateSequence();
  s.AppendInterval(1.0);
  // One step starts the sequence, and its 1 s interval keeps it running, so the append below comes
  // too late.
  Run(1);
#if defined(SNACK_CHECKED)
  // The checked build stops at the caller's mistake, naming it.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The statement runs in a child process, so the abort does not end the test program.
  EXPECT_DEATH(s.AppendCallback([&] { ++calls; }), "expected a sequence that has not started");
#else
  s.AppendCallback([&] { ++calls; });
  // 120 frames are 2 s, past the end of the interval: the refused callback never runs and the
  // sequence still finishes.
  Run(120);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(tw.ActiveCount(), 0u);
#endif
}

}  // namespace
