// Start-up: the loading bar over timeLoading, the permission sequence beside it, the tap-to-play
// button that raises OnLoadingDone and hides the screen, and the push relay of ServicesInitializer.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/presentation/ServicesInitializer.h"
#include "game/presentation/TapToPlayButton.h"
#include "game/presentation/UILoading.h"
#include "tests/game/ui/UiTestWorld.h"

namespace {

using engine::PermissionStatus;

// Builds a small loading screen from a template and steps it frame by frame, checking the bar, the
// permission request that runs beside it and the tap that ends it. Build() has to run before the
// helpers, since they read through the pointers it sets. A test that needs a different permission
// answer sets it before Build(). The loading event is shared by the whole program, so TearDown
// drops the subscriptions made by the test. A second fixture covers the push relay: messages go in
// through a fake push service, and the scheduled notifications are read back.
class LoadingTest : public ::testing::Test {
 protected:
  void Build(float timeLoading) {
    ASSERT_TRUE(w.Load("template", "Loading",
                       R"({
      "name": "Loading", "components": [{"class": "UILoading", "timeLoading": )" +
                           std::to_string(timeLoading) + R"(}],
      "children": [
        {"name": "Slider", "children": [{"name": "Fill", "components": [{"class": "Image", "fillAmount": 0.25}]}]},
        {"name": "TapToPlayButton", "components": [{"class": "Button"}, {"class": "TapToPlayButton"}]}
      ]})"));
    ASSERT_TRUE(w.Finish()) << w.Error();
    root = w.Spawn("Loading");
    // A failed ASSERT here ends only Build(), so it mainly keeps the next line from using a null
    // root.
    ASSERT_NE(root, nullptr);
    loading = root->GetComponent<UILoading>();
  }
  float Fill() const { return loading->Fill()->FillAmount(); }
  bool ButtonShown() const { return loading->Button()->ActiveInScene(); }
  bool SliderShown() const { return loading->Slider()->ActiveInScene(); }
  // Click() has to report success, so a button that refuses the tap fails here and not in some
  // later check.
  void TapToPlay() { ASSERT_TRUE(loading->Button()->GetComponent<engine::Button>()->Click()); }

  // The handlers refer to locals of the test body, which are already gone by now. Left connected,
  // they would be called by the next test that taps the button.
  void TearDown() override { subscriptions.clear(); }

  UiTestWorld w;
  engine::SceneObject* root = nullptr;
  UILoading* loading = nullptr;
  std::vector<engine::ScopedConnection> subscriptions;
};

TEST_F(LoadingTest, TheBarFillsOverTimeLoadingThenTheButtonReplacesIt) {
  Build(3.0f);
  EXPECT_FALSE(ButtonShown());  // hidden from creation on
  w.Idle();                     // first frame: one step
  // One frame of 1/60 s out of 3 s is 1/180.
  EXPECT_NEAR(Fill(), 1.0f / 180.0f, 1e-6f);
  w.IdleSeconds(1.5);
  EXPECT_NEAR(Fill(), 0.5f, 0.01f);
  EXPECT_TRUE(SliderShown());
  EXPECT_FALSE(ButtonShown());
  w.IdleSeconds(1.5);  // the last step reaches exactly 1
  EXPECT_FLOAT_EQ(Fill(), 1.0f);
  // The full bar stays for one frame, and the button takes its place on the next.
  w.Idle();
  EXPECT_FALSE(SliderShown());
  EXPECT_TRUE(ButtonShown());
}

TEST_F(LoadingTest, NoLoadingTimeShowsTheButtonOnTheFirstFrameWithTheFillAsAuthored) {
  Build(0.0f);
  w.Idle();
  EXPECT_TRUE(ButtonShown());
  EXPECT_FALSE(SliderShown());
  // The fill keeps the template's 0.25. With a loading time of zero there is no progress to work
  // out, so the bar is never written.
  EXPECT_FLOAT_EQ(Fill(), 0.25f);
}

TEST_F(LoadingTest, AFirstFrameLongerThanTheLoadingFillsAtOnceAndShowsTheButtonNextFrame) {
  Build(3.0f);
  // A single step of 5 s against 3 s of loading. The fill has to stop at 1 and not run on to 5/3.
  w.Scene().Step(5.0);
  EXPECT_FLOAT_EQ(Fill(), 1.0f);
  // Even then the swap waits for the following frame, as in the normal run.
  EXPECT_FALSE(ButtonShown());
  w.Idle();
  EXPECT_TRUE(ButtonShown());
}

TEST_F(LoadingTest, TheTapRaisesOnLoadingDoneInSubscriptionOrderThenHidesTheScreen) {
  Build(0.0f);
  std::vector<int> order;
  bool screenActiveDuringRaise = false;
  subscriptions.emplace_back(TapToPlayButton::OnLoadingDone.Subscribe([&] {
    order.push_back(1);
    // Noted inside the handler, because the screen is already hidden by the time the tap returns.
    screenActiveDuringRaise = root->ActiveInScene();
  }));
  subscriptions.emplace_back(TapToPlayButton::OnLoadingDone.Subscribe([&] { order.push_back(2); }));
  w.Idle(2);
  TapToPlay();
  // Handlers run in the order they subscribed, each of them once.
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_TRUE(screenActiveDuringRaise);
  EXPECT_FALSE(root->ActiveInScene());
}

TEST_F(LoadingTest, ATapWithNoSubscriberStillHidesTheScreen) {
  Build(0.0f);
  w.Idle(2);
  TapToPlay();
  EXPECT_FALSE(root->ActiveInScene());
}

TEST_F(LoadingTest, PermissionIsRequestedAfterOneSecondAndWaitedForWhilePending) {
  // Set before the screen is built, so that the answer is in place when the request goes out.
  w.notifications.SetNextRequestStatus(PermissionStatus::RequestPending);
  Build(3.0f);
  w.IdleSeconds(0.95);
  EXPECT_EQ(w.notifications.RequestCount(), 0);
  // 1.05 s in all: the request falls between this check and the one at 0.95 s.
  w.IdleSeconds(0.1);
  EXPECT_EQ(w.notifications.RequestCount(), 1);
  // Half a second without an answer. The wait must neither give up nor ask again.
  w.Idle(30);
  EXPECT_EQ(w.Scene().RunningSequenceCount(), 2u);  // loading and the wait for the answer
  w.notifications.AnswerPermission(PermissionStatus::Denied);
  w.Idle();
  EXPECT_EQ(w.Scene().RunningSequenceCount(), 1u);  // a denial changes nothing else
  // This takes the run past 4 s, well beyond the 3 s of loading, so a refusal has not held up the
  // button.
  w.IdleSeconds(2.5);
  EXPECT_TRUE(ButtonShown());
  // Still one request: a denial is not followed by another try.
  EXPECT_EQ(w.notifications.RequestCount(), 1);
}

TEST_F(LoadingTest, PermissionAlreadyGrantedEndsTheSequenceWithTheRequest) {
  Build(3.0f);
  w.IdleSeconds(1.0);
  // One more frame past the full second, so that the request has certainly been made.
  w.Idle();
  EXPECT_EQ(w.notifications.RequestCount(), 1);
  // Only the loading sequence is left. With the permission already granted there is no answer to
  // wait for.
  EXPECT_EQ(w.Scene().RunningSequenceCount(), 1u);
}

// --- push relay ---------------------------------------------------------------------------------------

class ServicesInitializerTest : public ::testing::Test {
 protected:
  ServicesInitializer* Create() {
    engine::SceneObject* o = w.Scene().CreateObject("Services");
    return o->AddComponent<ServicesInitializer>();
  }
  // Either part can be left out, which lets a test build a message that has a notification but
  // lacks its title or its body.
  static engine::PushMessage Message(std::optional<std::string> title, std::optional<std::string> body) {
    engine::PushMessage m;
    m.notification = engine::PushNotification{std::move(title), std::move(body)};
    return m;
  }
  void Deliver(const engine::PushMessage& m) {
    engine::MessageReceivedEventArgs args{&m};
    w.push.DeliverMessage(&args);
  }
  UiTestWorld w;
};

TEST_F(ServicesInitializerTest, AvailableSdkSubscribesAndRelaysEachMessageThirtySecondsLater) {
  ServicesInitializer* s = Create();
  // No frame or later answer is needed: the service reports itself ready at once, so the set-up
  // finishes during creation.
  EXPECT_TRUE(s->IsInitialized());
  EXPECT_EQ(ServicesInitializer::Instance(), s);
  EXPECT_EQ(w.push.DefaultAppCount(), 1);

  Deliver(Message("Lunch rush", "Your customers are waiting"));
  // Only the clock moves here and no frame runs, so the relay must act at the moment of delivery.
  engine::Clock::Advance(12.0);
  Deliver(Message("Tips", "A tip jar is full"));

  const auto& sent = w.notifications.SentNotifications();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].channelId, "channel_id");
  EXPECT_EQ(sent[0].notification.title, "Lunch rush");
  EXPECT_EQ(sent[0].notification.text, "Your customers are waiting");
  EXPECT_TRUE(sent[0].notification.autoCancel);
  EXPECT_DOUBLE_EQ(sent[0].notification.fireTimeUtc, GameTestWorld::kStartClock + 30.0);
  // The 30 s count from each message's own arrival: 12 s after the start plus 30 gives 42 s.
  EXPECT_DOUBLE_EQ(sent[1].notification.fireTimeUtc, GameTestWorld::kStartClock + 12.0 + 30.0);

  // Group and channel are registered again with every message; the same id replaces the entry.
  EXPECT_EQ(w.notifications.RegistrationCount(), 4);
  ASSERT_EQ(w.notifications.Groups().size(), 1u);
  EXPECT_EQ(w.notifications.Groups()[0].id, "Main");
  EXPECT_EQ(w.notifications.Groups()[0].name, "Main notifications");
  ASSERT_EQ(w.notifications.Channels().size(), 1u);
  const engine::NotificationChannel& c = w.notifications.Channels()[0];
  EXPECT_EQ(c.id, "channel_id");
  EXPECT_EQ(c.name, "Default Channel");
  EXPECT_EQ(c.description, "Generic notifications");
  EXPECT_EQ(c.group, "Main");
  EXPECT_EQ(c.importance, engine::NotificationImportance::High);
  EXPECT_FALSE(c.canBypassDnd || c.canShowBadge || c.enableLights || c.enableVibration);
}

TEST_F(ServicesInitializerTest, IncompleteMessagesAreDroppedSilently) {
  Create();
  w.push.DeliverMessage(nullptr);
  // Arguments that carry no message, one step further in than the null arguments above.
  engine::MessageReceivedEventArgs noMessage;
  w.push.DeliverMessage(&noMessage);
  Deliver(engine::PushMessage{});
  Deliver(Message(std::nullopt, "body"));
  Deliver(Message("title", std::nullopt));
  EXPECT_TRUE(w.notifications.SentNotifications().empty());
  // The check comes before any registration, so a dropped message leaves no group or channel
  // behind either.
  EXPECT_EQ(w.notifications.RegistrationCount(), 0);
}

TEST_F(ServicesInitializerTest, AnUnavailableSdkLogsTheStatusAndRelaysNothing) {
  w.push.SetDependencyStatus(engine::DependencyStatus::UnavailableUpdateRequired);
  // Capturing has to begin before the object is created, because the status is logged during its
  // creation.
  engine::LogCapture log;
  ServicesInitializer* s = Create();
  EXPECT_FALSE(s->IsInitialized());
  EXPECT_TRUE(log.Contains("UnavailableUpdateRequired"));
  // A complete message, so nothing but the missing subscription can keep it from being relayed.
  Deliver(Message("t", "b"));
  EXPECT_TRUE(w.notifications.SentNotifications().empty());
}

TEST_F(ServicesInitializerTest, ALateAnswerInitialisesThenAndTheFirstInstanceStays) {
  // Holds the answer back, so both objects exist before either of them is initialised.
  w.push.SetAnswerLater(true);
  ServicesInitializer* first = Create();
  ServicesInitializer* second = Create();
  EXPECT_FALSE(first->IsInitialized());
  w.push.CompletePendingChecks();
  EXPECT_TRUE(first->IsInitialized());
  // Each object waits for its own check, so the second is initialised too, although Instance()
  // stays with the first.
  EXPECT_TRUE(second->IsInitialized());
  EXPECT_EQ(ServicesInitializer::Instance(), first);

  // Destroyed: its handlers are gone with it.
  w.Scene().Destroy(second->Object());
  Deliver(Message("t", "b"));
  // Both objects had subscribed, so two notifications here would mean that the destroyed one was
  // still listening.
  EXPECT_EQ(w.notifications.SentNotifications().size(), 1u);
}

}  // namespace
