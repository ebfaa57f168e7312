// The frame loop, timed sequences and delayed calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

using engine::EndOfFrame;
using engine::NextFrame;
using engine::Scene;
using engine::SceneObject;
using engine::Sequence;
using engine::WaitSeconds;

namespace {

// A component whose sequences log what they do. Entries that end in a frame count let a test check
// in which frame a sequence resumed, not merely that it did.
struct Host : engine::Component {
  std::vector<std::string> log;
  int steps = 0;

  Sequence Countdown(double seconds) {
    log.push_back("start");
    double remaining = seconds;
    // The epsilon absorbs the rounding left over from repeated subtraction, which could otherwise
    // cost one step too many.
    while (remaining > engine::kTimeEpsilon) {
      // Time is taken off before the wait, so the frame in which the countdown starts already
      // counts as its first step.
      remaining -= GetScene()->DeltaTime();
      ++steps;
      co_await NextFrame();
    }
    log.push_back("done@" + std::to_string(GetScene()->FrameCount()));
  }
  Sequence Wait(double seconds) {
    log.push_back("wait");
    co_await WaitSeconds(seconds);
    log.push_back("resumed@" + std::to_string(GetScene()->FrameCount()));
  }
  Sequence FrameThenEnd() {
    co_await NextFrame();
    log.push_back("next@" + std::to_string(GetScene()->FrameCount()));
    // Resumes later in the same frame, so "next@" and "end@" carry the same number.
    co_await EndOfFrame();
    log.push_back("end@" + std::to_string(GetScene()->FrameCount()));
  }
  bool logFrames = false;
  double countdownOnFrame = 0;  // when set, the countdown starts inside the next OnFrame
  void OnFrame() override {
    if (countdownOnFrame > 0) {
      StartSequence(Countdown(countdownOnFrame));
      // Reset at once, so that the following frames do not start further countdowns.
      countdownOnFrame = 0;
    }
    if (logFrames) log.push_back("frame@" + std::to_string(GetScene()->FrameCount()));
  }
};

class TimeTest : public ::testing::Test {
 protected:
  void Run(int frames, double dt = 1.0 / 60.0) {
    for (int i = 0; i < frames; ++i) scene.Step(dt);
  }
  // The order of these members matters: they are initialised from top to bottom, and object needs
  // scene just as host needs object.
  Scene scene;
  SceneObject* object = scene.CreateObject("Host");
  Host* host = object->AddComponent<Host>();
};

TEST_F(TimeTest, FirstStepRunsInsideStart) {
  host->StartSequence(host->Wait(1.0));
  // StartSequence runs the body up to its first co_await before it returns, so "wait" is logged
  // without a step.
  EXPECT_EQ(host->log, (std::vector<std::string>{"wait"}));
}

TEST_F(TimeTest, TwoSecondCountdownAtSixtyFpsSees120StepsAndEndsOnTheNextFrame) {
  // Started inside frame 1: steps at frames 1..120 (the first inside the start call), done at 121.
  host->countdownOnFrame = 2.0;
  // Nine frames more than needed, so a step or an end that came too late would still show in the
  // numbers.
  Run(130);
  EXPECT_EQ(host->steps, 120);
  EXPECT_EQ(host->log.back(), "done@121");
}

TEST_F(TimeTest, WaitSecondsResumesInFirstFrameWhereAccumulatedTimeReachesDuration) {
  struct Case {
    double seconds, dt;
    const char* expected;
  };
  const Case cases[] = {
      {2.0, 1.0 / 60.0, "resumed@120"},  // 120 frames of 1/60 make 2 s, within the epsilon
      {0.5, 0.2, "resumed@3"},           // 0.6 ≥ 0.5 at the third frame
      {0.0, 0.2, "resumed@1"},           // never in the same frame
      {1.0, 0.25, "resumed@4"},          // exactly reached
  };
  for (const Case& c : cases) {
    Scene s;
    auto* h = s.CreateObject("H")->AddComponent<Host>();
    // The wait begins before frame 1, so that frame's whole dt counts: at 0.25 s a frame, 1 s is
    // reached in frame 4.
    h->StartSequence(h->Wait(c.seconds));
    for (int i = 0; i < 200; ++i) s.Step(c.dt);
    // ASSERT, because the next line reads log[1].
    ASSERT_EQ(h->log.size(), 2u) << c.seconds;
    EXPECT_EQ(h->log[1], c.expected) << c.seconds << " s at dt " << c.dt;
  }
}

TEST_F(TimeTest, TimeScaleScalesGameTime) {
  scene.SetTimeScale(0.5);
  host->StartSequence(host->Wait(1.0));
  Run(10, 0.1);  // 0.5 s of game time
  EXPECT_EQ(host->log.size(), 1u);
  Run(10, 0.1);
  // Waits run on game time: 20 frames * 0.1 s * 0.5 = 1.0 s.
  EXPECT_EQ(host->log.back(), "resumed@20");
  EXPECT_NEAR(scene.Time(), 1.0, 1e-9);
}

TEST_F(TimeTest, FrameOrderIsFrameThenSequencesThenEndOfFrame) {
  // Uses up the first update, so that the frame under test holds an ordinary OnFrame and the
  // sequence.
  scene.Step(0.1);  // frame 1: first update + frame
  host->logFrames = true;
  host->StartSequence(host->FrameThenEnd());
  scene.Step(0.1);
  EXPECT_EQ(host->log, (std::vector<std::string>{"frame@2", "next@2", "end@2"}));
}

TEST_F(TimeTest, DeactivatingStopsSequencesForGoodEvenAfterReactivation) {
  host->StartSequence(host->Wait(0.5));
  Run(10, 0.01);
  object->SetActive(false);
  // Both runs of 100 frames last 1 s, longer than the 0.4 s still to wait. A sequence that was
  // merely paused would have resumed in the second.
  Run(100, 0.01);
  object->SetActive(true);
  Run(100, 0.01);
  EXPECT_EQ(host->log, (std::vector<std::string>{"wait"}));
  EXPECT_EQ(scene.RunningSequenceCount(), 0u);
}

TEST_F(TimeTest, StoppedSequenceNeverResumesAndHandleReadsStopped) {
  auto h = host->StartSequence(host->Wait(0.1));
  EXPECT_TRUE(host->IsRunning(h));
  host->StopSequence(h);
  EXPECT_FALSE(host->IsRunning(h));
  // 30 frames at 1/60 are 0.5 s, well past the 0.1 s of the wait.
  Run(30);
  EXPECT_EQ(host->log.size(), 1u);
}

TEST_F(TimeTest, StartOnInactiveComponentRunsNothing) {
  object->SetActive(false);
  auto h = host->StartSequence(host->Wait(0.1));
  EXPECT_TRUE(h.IsNull());
  // Not even "wait" is logged: calling Wait() runs none of its body, and StartSequence does not
  // begin it on an inactive component.
  EXPECT_TRUE(host->log.empty());
}

TEST_F(TimeTest, DelayedCallSurvivesDeactivationButNotDestroy) {
  int calls = 0;
  host->Schedule(0.5, [&] { ++calls; });
  object->SetActive(false);
  Run(10, 0.1);
  EXPECT_EQ(calls, 1);

  SceneObject* other = scene.CreateObject("Other");
  auto* h2 = other->AddComponent<Host>();
  h2->Schedule(0.5, [&] { ++calls; });
  scene.Destroy(other);
  Run(10, 0.1);
  // Still the one call from before: the second went with its component, though 1 s passed.
  EXPECT_EQ(calls, 1);
}

TEST_F(TimeTest, DelayedCallsRunInScheduleOrderAndNeverInTheFrameTheyWereMade) {
  std::vector<int> order;
  host->Schedule(0.2, [&] { order.push_back(2); });
  host->Schedule(0.1, [&] { order.push_back(1); });
  host->Schedule(0.0, [&] {
    order.push_back(0);
    host->Schedule(0.0, [&] { order.push_back(9); });  // made inside a call: next frame at the earliest
  });
  scene.Step(0.1);
  // Both are due in this frame. The call for 0.1 was scheduled before the one for 0.0, so it runs
  // first; the due time does not decide the order.
  EXPECT_EQ(order, (std::vector<int>{1, 0}));
  scene.Step(0.1);
  EXPECT_EQ(order, (std::vector<int>{1, 0, 2, 9}));
}

// A call still waiting stays where it is in the list while due ones ahead of it run; it must never be
// moved onto itself on the way (some standard libraries empty a std::function moved onto itself, and the
// call would then crash or be lost).
TEST_F(TimeTest, WaitingDelayedCallsAreKeptWholeFrameAfterFrame) {
  engine::LogCapture logs;
  std::vector<int> order;
  host->Schedule(0.3, [&] { order.push_back(3); });  // first in the list: kept in its own place
  host->Schedule(0.1, [&] { order.push_back(1); });
  host->Schedule(0.5, [&] { order.push_back(5); });  // kept behind one that ran
  Run(6, 0.1);
  EXPECT_EQ(order, (std::vector<int>{1, 3, 5}));
  EXPECT_TRUE(logs.Lines().empty()) << logs.Lines().front();
}

TEST_F(TimeTest, SequenceThatDestroysItsOwnerMidWaitIsDroppedSafely) {
  struct Killer : engine::Component {
    // The scene comes in as a parameter, which is kept in the coroutine's own frame and does not
    // depend on the component.
    Sequence Run(Scene* s) {
      co_await NextFrame();
      s->Destroy(Object());
    }
  };
  SceneObject* o = scene.CreateObject("K");
  auto* k = o->AddComponent<Killer>();
  k->StartSequence(k->Run(&scene));
  Run(3);
  EXPECT_EQ(scene.RunningSequenceCount(), 0u);
}

}  // namespace

namespace {

// Sequences whose first step (run inside StartSequence) ends the life of their own component.
struct SelfEnder : engine::Component {
  // Static, so that it can be read after the component is gone.
  static inline int resumed = 0;
  Sequence DeactivateThenWait() {
    // StartSequence has not returned yet, so the component is switched off before the caller holds
    // a handle. The wait that follows must not be queued.
    Object()->SetActive(false);
    co_await NextFrame();
    ++resumed;
  }
  Sequence DestroyThenWait(Scene* s) {
    s->Destroy(Object());  // nothing of the component is touched from here on
    co_await NextFrame();
    ++resumed;
  }
};

TEST(SequenceLifetimeTest, AFirstStepThatDeactivatesOrDestroysItsComponentEndsTheSequence) {
  for (bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroy" : "deactivate");
    Scene s;
    SceneObject* o = s.CreateObject("Self");
    auto* c = o->AddComponent<SelfEnder>();
    SelfEnder::resumed = 0;
    const engine::SequenceHandle h =
        destroy ? c->StartSequence(c->DestroyThenWait(&s)) : c->StartSequence(c->DeactivateThenWait());
    EXPECT_FALSE(s.IsRunning(h));
    EXPECT_EQ(s.RunningSequenceCount(), 0u);
    if (!destroy) o->SetActive(true);
    for (int i = 0; i < 3; ++i) s.Step(0.1);
    EXPECT_EQ(SelfEnder::resumed, 0);
  }
}

TEST_F(TimeTest, SequencesDueInTheSameFrameResumeInTheOrderTheirWaitsBegan) {
  // "old" waits 0.25 s from before frame 1; "fresh" waits a frame at a time and re-queues every frame.
  std::vector<std::string> order;
  struct Waiter : engine::Component {
    std::vector<std::string>* order = nullptr;
    Sequence Long() {
      co_await WaitSeconds(0.25);
      order->push_back("old@" + std::to_string(GetScene()->FrameCount()));
    }
    Sequence Frames() {
      for (;;) {
        co_await NextFrame();
        order->push_back("fresh@" + std::to_string(GetScene()->FrameCount()));
      }
    }
  };
  auto* w = object->AddComponent<Waiter>();
  w->order = &order;
  w->StartSequence(w->Long());
  // Started second. After two frames the long wait has 0.2 s and is not due; in frame 3 it has 0.3
  // s, and both sequences resume together.
  w->StartSequence(w->Frames());
  Run(3, 0.1);
  // At frame 3 the old wait (begun before frame 1) goes before the one begun in frame 2.
  EXPECT_EQ(order, (std::vector<std::string>{"fresh@1", "fresh@2", "old@3", "fresh@3"}));
}

}  // namespace
