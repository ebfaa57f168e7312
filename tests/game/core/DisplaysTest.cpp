// The world-space displays of the service: progress rings, tip piles and speech bubbles.
#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "game/core/BubbleLayout.h"
#include "game/core/CircleProgressCtrl.h"
#include "game/core/CircleProgressSpawner.h"
#include "game/core/ConversationCtrl.h"
#include "game/core/ConversationSpawner.h"
#include "game/core/CustomerOrderBubble.h"
#include "game/core/CustomerOrderBubbleSpawner.h"
#include "game/core/TipCtrl.h"
#include "game/core/TipSpawner.h"
#include "game/data/NumberFormat.h"
#include "tests/game/core/SimulationWorld.h"

namespace {

// Spawns rings, tip piles and speech bubbles through their spawners' shared instances in a started
// SimulationWorld, then steps the scene and checks what shows and when it ends. SetUp starts the
// world and runs one frame before any spawner is used. Time moves only when a test asks for frames
// or seconds, so the moment a callback runs or an object goes inactive can be pinned down.
// Pointers stay usable after a despawn because the pools switch objects off and hand them out
// again, and several tests rely on that reuse.
class DisplaysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(s.Start()) << s.Error();
    s.Frames(1);
  }
  SimulationWorld s;
};

TEST_F(DisplaysTest, ARingOfTwoSecondsAtSixtyFramesASecondFillsThenCallsBackTheFrameAfterAndGoes) {
  // The ring sums 32-bit frame times: count the steps it needs exactly as it does.
  int steps = 0;
  // Repeated float subtraction gathers rounding error, so two seconds may take 120 or 121 steps.
  // Counting them with the same float keeps the exact frame checks below valid.
  for (float remaining = 2.0f; remaining > 0.0f; ++steps) remaining -= static_cast<float>(1.0 / 60.0);
  ASSERT_GE(steps, 120);
  ASSERT_LE(steps, 121);

  int done = 0;
  uint64_t doneFrame = 0;
  const uint64_t start = s.Scene().FrameCount();
  CircleProgressCtrl* ring = CircleProgressSpawner::Instance()->SpawnProgress({0, 0, 0}, 2.0f, [&] {
    ++done;
    doneFrame = s.Scene().FrameCount();
  });
  ASSERT_NE(ring, nullptr);
  // The first step ran inside the start call, in the starting frame.
  EXPECT_NEAR(ring->Progress()->FillAmount(), 1.0f / 120.0f, 1e-4f);
  // One step is already done, so steps - 1 more frames fill the ring. With 120 steps they fall in
  // frames start to start + 119, and the callback runs in start + 120.
  s.Frames(steps - 1);
  EXPECT_EQ(done, 0);
  EXPECT_NEAR(ring->Progress()->FillAmount(), 1.0f, 1e-4f);
  s.Frames(1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(doneFrame, start + static_cast<uint64_t>(steps));
  EXPECT_FALSE(ring->Object()->ActiveSelf());  // gone at the end of that frame
  EXPECT_EQ(CircleProgressSpawner::Instance()->SpawnedCount(), 0);
}

TEST_F(DisplaysTest, ARingOfNoTimeCallsBackAtOnce) {
  int done = 0;
  CircleProgressSpawner::Instance()->SpawnProgress({0, 0, 0}, 0.0f, [&] { ++done; });
  EXPECT_EQ(done, 1);
}

TEST_F(DisplaysTest, ARingRecalledEarlyNeverCallsBack) {
  int done = 0;
  CircleProgressCtrl* ring = CircleProgressSpawner::Instance()->SpawnProgress({0, 0, 0}, 2.0f, [&] { ++done; });
  s.Seconds(1);
  CircleProgressSpawner::Instance()->DeSpawnAll();
  EXPECT_FALSE(ring->Object()->ActiveSelf());
  // Goes to 4 s in total, well past the 2 s at which an unrecalled ring would have called back.
  s.Seconds(3);
  EXPECT_EQ(done, 0);
}

TEST_F(DisplaysTest, TipsOfThreeAndFourShowOnePileOfSevenAndAReusedPileStartsEmpty) {
  engine::SceneObject* obj = TipSpawner::Instance()->Spawn(engine::Vec3{});
  TipCtrl* pile = obj->GetComponent<TipCtrl>();
  obj->SetActive(true);
  pile->Tip(3);
  pile->Tip(4);
  EXPECT_EQ(pile->TotalTip(), 7.0);
  EXPECT_EQ(pile->Text()->GetText(), "7");
  ASSERT_NE(pile->Position(), nullptr);
  TipSpawner::Instance()->Despawn(obj);
  // The pool returns the same object, so without a reset this pile would begin at the old total of
  // 7.
  engine::SceneObject* again = TipSpawner::Instance()->Spawn(engine::Vec3{});
  EXPECT_EQ(again, obj);
  EXPECT_EQ(again->GetComponent<TipCtrl>()->TotalTip(), 0.0);
}

TEST_F(DisplaysTest, ALargeTipShowsInTheBigNumberFormat) {
  engine::SceneObject* obj = TipSpawner::Instance()->Spawn(engine::Vec3{});
  obj->SetActive(true);
  obj->GetComponent<TipCtrl>()->Tip(1234567);
  EXPECT_EQ(obj->GetComponent<TipCtrl>()->Text()->GetText(), NumberFormat::Format(1234567));
}

TEST_F(DisplaysTest, ASpeechBubbleFollowsItsWalkingCharacterForTwoSecondsThenGoesBack) {
  engine::SceneObject* walker = s.Scene().CreateObject("Walker");
  ConversationCtrl* bubble = ConversationSpawner::Instance()->Spawn(walker, "Hello");
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->Text()->GetText(), "Hello");
  const double start = s.Scene().Time();
  // Stops just short of the bubble's 2 s, leaving room for frame rounding; the extra 0.1 s after
  // the loop then crosses the limit.
  while (s.Scene().Time() - start < 1.95) {
    // The walker moves before the frame runs, so the bubble must catch up within that same frame,
    // 0.05 below the walker.
    walker->SetPosition(walker->Position() + engine::Vec3{0.05f, 0.02f, 0});
    s.Frames(1);
    ASSERT_TRUE(bubble->Object()->ActiveSelf());
    const engine::Vec3 expected = walker->Position() - engine::Vec3{0, 0.05f, 0};
    EXPECT_LT(engine::Vec3::Distance(bubble->Object()->Position(), expected), 1e-4f);
  }
  s.Seconds(0.1);
  EXPECT_FALSE(bubble->Object()->ActiveSelf());
  EXPECT_EQ(bubble->Target(), nullptr);  // forgotten when it went back
}

TEST_F(DisplaysTest, RecallingTheBubblesDropsTheirTimersSoAReusedBubbleIsNotCutShort) {
  engine::SceneObject* walker = s.Scene().CreateObject("Walker");
  ConversationCtrl* first = ConversationSpawner::Instance()->Spawn(walker, "One");
  s.Seconds(1);
  ConversationSpawner::Instance()->DeSpawnAll();
  ConversationCtrl* second = ConversationSpawner::Instance()->Spawn(walker, "Two");
  // Getting the same object back is a precondition: a timer left from the first bubble could only
  // harm this one if they share it.
  ASSERT_EQ(second, first);
  s.Seconds(1.5);  // the first bubble's 2 s would have ended here
  EXPECT_TRUE(second->Object()->ActiveSelf());
  // The second bubble is now 2.1 s old, past its own 2 s.
  s.Seconds(0.6);
  EXPECT_FALSE(second->Object()->ActiveSelf());
}

// Speech bubbles of characters standing close never cover one another nor an order bubble: the one
// shown later rises just clear; the older one and the order bubble stay where they were. Before, all
// three were drawn on top of each other.
TEST_F(DisplaysTest, SpeechBubblesOfNeighboursStackClearOfEachOtherAndOfOrderBubbles) {
  engine::SceneObject* a = s.Scene().CreateObject("A");
  engine::SceneObject* b = s.Scene().CreateObject("B");
  engine::SceneObject* seated = s.Scene().CreateObject("Seated");
  a->SetPosition({0.0f, 0.0f, 0});
  b->SetPosition({0.8f, 0.2f, 0});
  seated->SetPosition({-0.6f, -0.3f, 0});
  CustomerOrderBubble* order = CustomerOrderBubbleSpawner::Instance()->SpawnCustomerBubble(seated->Position());
  ASSERT_NE(order, nullptr);
  ConversationCtrl* first = ConversationSpawner::Instance()->Spawn(a, "Nice place!");
  ConversationCtrl* second = ConversationSpawner::Instance()->Spawn(b, "So hungry");
  s.Frames(2);
  engine::Rect orderRect, firstRect, secondRect;
  ASSERT_TRUE(BubbleLayout::DrawnRect(order->Object(), orderRect));
  ASSERT_TRUE(BubbleLayout::DrawnRect(first->Object(), firstRect));
  ASSERT_TRUE(BubbleLayout::DrawnRect(second->Object(), secondRect));
  auto apart = [](const engine::Rect& p, const engine::Rect& q) {
    return p.x + p.width <= q.x || q.x + q.width <= p.x || p.y + p.height <= q.y || q.y + q.height <= p.y;
  };
  EXPECT_TRUE(apart(firstRect, orderRect));
  EXPECT_TRUE(apart(secondRect, orderRect));
  EXPECT_TRUE(apart(firstRect, secondRect));
  EXPECT_GT(secondRect.y, firstRect.y) << "the later bubble is the one that rises";
  EXPECT_EQ(order->Object()->Position(), seated->Position()) << "an order bubble never moves";
  // Once the neighbour's bubble is gone, a bubble sits on its character again.
  ConversationSpawner::Instance()->Despawn(first->Object());
  CustomerOrderBubbleSpawner::Instance()->Despawn(order->Object());
  s.Frames(1);
  EXPECT_LT(engine::Vec3::Distance(second->Object()->Position(), b->Position() - engine::Vec3{0, 0.05f, 0}), 1e-4f);
}

// A speech bubble finds the bubbles it must clear once and keeps them while nothing in the scene is
// shown, hidden, made or destroyed; what they draw and where is read every frame. Each change below
// must be seen by the next frame.
TEST_F(DisplaysTest, ASpeechBubbleSeesEveryChangeOfTheBubblesAroundItAtTheNextFrame) {
  engine::SceneObject* talker = s.Scene().CreateObject("Talker");
  talker->SetPosition({0.0f, 0.0f, 0});
  ConversationCtrl* bubble = ConversationSpawner::Instance()->Spawn(talker, "Hello");
  const engine::Vec3 base = talker->Position() - engine::Vec3{0, 0.05f, 0};
  s.Frames(2);
  auto onBase = [&] { return engine::Vec3::Distance(bubble->Object()->Position(), base) < 1e-4f; };
  auto clearOf = [&](const CustomerOrderBubble* order) {
    engine::Rect a, b;
    if (!BubbleLayout::DrawnRect(bubble->Object(), a) || !BubbleLayout::DrawnRect(order->Object(), b)) return false;
    return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
  };
  ASSERT_TRUE(onBase());

  // Shown where the speech bubble sits: it rises clear.
  const engine::Vec3 onIt = base + engine::Vec3{0.0f, 0.05f, 0};
  CustomerOrderBubble* order = CustomerOrderBubbleSpawner::Instance()->SpawnCustomerBubble(onIt);
  ASSERT_NE(order, nullptr);
  s.Frames(1);
  EXPECT_FALSE(onBase());
  EXPECT_TRUE(clearOf(order));
  // Moved away: back on its character.
  order->Object()->SetPosition({5.0f, 5.0f, 0});
  s.Frames(1);
  EXPECT_TRUE(onBase());
  // Moved back: clear again.
  order->Object()->SetPosition(onIt);
  s.Frames(1);
  EXPECT_FALSE(onBase());
  EXPECT_TRUE(clearOf(order));
  // Drawing nothing: nothing to clear.
  auto* drawn = order->Object()->GetComponentInChildren<engine::SpriteRenderer>();
  ASSERT_NE(drawn, nullptr);
  engine::Sprite* sprite = drawn->GetSprite();
  drawn->SetSprite(nullptr);
  s.Frames(1);
  EXPECT_TRUE(onBase());
  drawn->SetSprite(sprite);
  s.Frames(1);
  EXPECT_FALSE(onBase());
  EXPECT_TRUE(clearOf(order));
  // Gone: back on its character.
  CustomerOrderBubbleSpawner::Instance()->Despawn(order->Object());
  s.Frames(1);
  EXPECT_TRUE(onBase());
}

}  // namespace
