// Raise rules of static events, component listeners, and the seedable random numbers.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"

using engine::Connection;
using engine::Event;

namespace {

// Checks how events call their handlers, and what happens when handlers, listeners or the event
// itself go away in the middle of a raise. Most tests subscribe small lambdas that count or record
// calls, raise the event and compare the result. Later ones put events and listeners on components
// in a scene, where activating, deactivating or destroying an object decides which subscriptions
// live. One test of the seeded random numbers sits between them.
TEST(EventTest, HandlersRunInSubscriptionOrderWithArguments) {
  Event<int> e;
  std::vector<int> got;
  // The last digit tells the handlers apart: raising 3 records 31 from the first and 32 from the
  // second.
  e.Subscribe([&](int v) { got.push_back(v * 10 + 1); });
  e.Subscribe([&](int v) { got.push_back(v * 10 + 2); });
  e.Raise(3);
  EXPECT_EQ(got, (std::vector<int>{31, 32}));
}

TEST(EventTest, HandlerAddedDuringRaiseWaitsForNextRaise) {
  Event<> e;
  int late = 0;
  bool added = false;
  e.Subscribe([&] {
    // The flag limits this to one added handler. The first raise must leave it uncalled and the
    // second must call it once.
    if (!added) {
      added = true;
      e.Subscribe([&] { ++late; });
    }
  });
  e.Raise();
  EXPECT_EQ(late, 0);
  e.Raise();
  EXPECT_EQ(late, 1);
}

TEST(EventTest, HandlerRemovedDuringRaiseIsNotCalled) {
  Event<> e;
  Connection second;
  int secondCalls = 0;
  // The connection is captured by reference because it is filled in only on the next line. This
  // handler must be subscribed first, so that it runs before the one it removes.
  e.Subscribe([&] { second.Disconnect(); });
  second = e.Subscribe([&] { ++secondCalls; });
  e.Raise();
  EXPECT_EQ(secondCalls, 0);
  EXPECT_FALSE(second.Connected());
}

TEST(EventTest, DisconnectRemovesExactlyThatSubscription) {
  Event<> e;
  int a = 0, b = 0;
  auto handler = [&] { ++a; };
  Connection c1 = e.Subscribe(handler);
  // The same lambda is subscribed twice, so removal has to go by subscription and not by function.
  // One copy stays, and a ends at 1.
  e.Subscribe(handler);
  e.Subscribe([&] { ++b; });
  c1.Disconnect();
  e.Raise();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(e.SubscriberCount(), 2u);
}

TEST(EventTest, NestedRaiseIsAllowed) {
  Event<int> e;
  std::vector<int> got;
  e.Subscribe([&](int v) {
    got.push_back(v);
    // Only the value 1 raises again, so the nesting stops after one level.
    if (v == 1) e.Raise(2);
  });
  e.Raise(1);
  EXPECT_EQ(got, (std::vector<int>{1, 2}));
}

TEST(EventTest, ScopedConnectionDisconnectsOnDestruction) {
  Event<> e;
  int calls = 0;
  {
    engine::ScopedConnection c = e.Subscribe([&] { ++calls; });
    e.Raise();
  }
  e.Raise();
  EXPECT_EQ(calls, 1);
}

struct Listener : engine::Component {
  // The event is static, so all listeners share it and it outlives the scene. The test ends by
  // checking that no subscription is left on it.
  static inline Event<int> OnPing;
  int pings = 0;
  void OnActivated() override {
    // This runs again on each activation. The subscription made by Listen ends when the object
    // goes inactive, so switching it back on leaves one handler and not two.
    Listen(OnPing, [this](int) { ++pings; });
  }
};

TEST(EventTest, ComponentListensWhileActiveAndDestroyedOwnerIsSkipped) {
  engine::Scene scene;
  auto* o = scene.CreateObject("L");
  auto* l = o->AddComponent<Listener>();
  Listener::OnPing.Raise(1);
  o->SetActive(false);
  Listener::OnPing.Raise(1);
  o->SetActive(true);
  Listener::OnPing.Raise(1);
  // Of the three raises, the middle one fell while the object was inactive.
  EXPECT_EQ(l->pings, 2);
  EXPECT_EQ(Listener::OnPing.SubscriberCount(), 1u);

  // A handler whose owner dies during the raise (destroyed by an earlier handler) is not called.
  auto* o2 = scene.CreateObject("L2");
  auto* l2 = o2->AddComponent<Listener>();
  (void)l2;
  engine::Connection killer = Listener::OnPing.Subscribe([&](int) { scene.Destroy(o2); });
  int before = l->pings;
  Listener::OnPing.Raise(1);
  EXPECT_EQ(l->pings, before + 1);
  killer.Disconnect();
  scene.Destroy(o);
  EXPECT_EQ(Listener::OnPing.SubscriberCount(), 0u);
}

TEST(RandomTest, SameSeedGivesSameSequenceAndRangeIsUniformAndBounded) {
  engine::Random::Seed(42);
  std::vector<int> first;
  for (int i = 0; i < 50; ++i) first.push_back(engine::Random::Range(0, 100));
  engine::Random::Seed(42);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(engine::Random::Range(0, 100), first[i]);

  std::map<int, int> counts;
  // The upper bound is excluded, so the values are 0 to 3. 20000 draws give about 5000 of each,
  // and the margin of 400 is wide for chance alone.
  for (int i = 0; i < 20000; ++i) ++counts[engine::Random::Range(0, 4)];
  ASSERT_EQ(counts.size(), 4u);
  for (auto [v, n] : counts) {
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 4);
    EXPECT_NEAR(n, 5000, 400);
  }
  // Equal bounds leave nothing to choose from, and the bound itself comes back.
  EXPECT_EQ(engine::Random::Range(5, 5), 5);
}

}  // namespace

namespace {

// An event that lives inside a component (a button's click list) dies with its object.
struct Clicker : engine::Component {
  Event<> onClick;
};

TEST(EventLifetimeTest, AHandlerMayDestroyTheObjectThatOwnsTheEventItIsRaisedFrom) {
  engine::Scene scene;
  auto* o = scene.CreateObject("Button");
  auto* button = o->AddComponent<Clicker>();
  std::vector<std::string> calls;
  std::string capture = "a long enough capture to live outside the handler's small buffer";
  button->onClick.Subscribe([&, capture] {
    calls.push_back("first");
    scene.Destroy(o);
    calls.push_back(capture);  // the handler's own captures are still there after the destroy
  });
  button->onClick.Subscribe([&] { calls.push_back("second"); });
  const engine::ObjectRef ref = o;
  button->onClick.Raise();
  EXPECT_FALSE(ref);
  // The list went with its object: the later handler is not called.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", capture}));
}

TEST(EventLifetimeTest, NestedRaisesAllStopWhenTheEventDiesInTheInnerOne) {
  engine::Scene scene;
  auto* o = scene.CreateObject("Button");
  auto* button = o->AddComponent<Clicker>();
  int depth = 0, after = 0;
  button->onClick.Subscribe([&] {
    // The outer call raises again, and the inner call destroys the object and the event with it.
    // Both raises must then stop before the second handler, so after is 1, from the outer handler
    // alone; a raise that carried on would push it higher.
    if (++depth == 1) {
      button->onClick.Raise();  // the inner raise destroys the event
      ++after;                  // back in the outer handler, which is still running
    } else {
      scene.Destroy(o);
    }
  });
  button->onClick.Subscribe([&] { ++after; });
  button->onClick.Raise();
  EXPECT_EQ(depth, 2);
  EXPECT_EQ(after, 1);
}

TEST(EventLifetimeTest, AConnectionToAnEventThatDiedReadsDisconnectedAndNeverTouchesALaterEvent) {
  engine::Connection stale;
  int laterCalls = 0;
  {
    auto first = std::make_unique<Event<>>();
    stale = first->Subscribe([] {});
    EXPECT_TRUE(stale.Connected());
  }
  // A later event may take the same memory and hand out the same subscription number.
  auto later = std::make_unique<Event<>>();
  later->Subscribe([&] { ++laterCalls; });
  EXPECT_FALSE(stale.Connected());
  // Disconnecting the stale connection must do nothing. If it matched by address or number alone,
  // it could remove the later event's handler, and the counts below would drop to 0.
  stale.Disconnect();
  later->Raise();
  EXPECT_EQ(laterCalls, 1);
  EXPECT_EQ(later->SubscriberCount(), 1u);
}

TEST(EventLifetimeTest, AListenerOutlivingTheObjectWhoseEventItHeardIsReleasedSafely) {
  engine::Scene scene;
  auto* source = scene.CreateObject("Source")->AddComponent<Clicker>();
  struct Hearer : engine::Component {
    Clicker* source = nullptr;
    int heard = 0;
    void OnActivated() override {
      if (source) Listen(source->onClick, [this] { ++heard; });
    }
  };
  engine::SceneObject* hearerObject = scene.CreateObject("Hearer");
  // The object is inactive while the component is added and its source set. Otherwise OnActivated
  // would run with a null source and subscribe to nothing.
  hearerObject->SetActive(false);
  auto* hearer = hearerObject->AddComponent<Hearer>();
  hearer->source = source;
  hearerObject->SetActive(true);
  source->onClick.Raise();
  EXPECT_EQ(hearer->heard, 1);
  scene.Destroy(source->Object());
  hearerObject->SetActive(false);  // releases a connection to a list that is gone
  // This event may land in the memory of the destroyed one. Its handler must still be called,
  // which shows that the late release did not touch it.
  auto replacement = std::make_unique<Event<>>();
  int replacementCalls = 0;
  replacement->Subscribe([&] { ++replacementCalls; });
  replacement->Raise();
  EXPECT_EQ(replacementCalls, 1);
}

}  // namespace
