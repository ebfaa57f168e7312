// The desktop test ad: a screen over everything with a countdown and a close button; the close button
// ends the ad (without reward before the countdown), a tap on the body is a click.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ads/TestAdNetwork.h"
#include "engine/ads/TestAdOverlay.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"

namespace {

using engine::AdFormat;

// Starts each test with a rewarded ad loaded for unit "u" and the overlay in place. With both
// delays at zero, one Update(0) completes the initialization and a second one the load.
struct OverlayTest : ::testing::Test {
  void SetUp() override {
    // The overlay is given nothing but the scene, so the network has to be the current one before
    // the overlay is built. TearDown() goes the other way round: overlay first, then the network.
    engine::AdNetwork::SetCurrent(&net);
    overlay = std::make_unique<engine::TestAdOverlay>(scene);
    net.Settings().initDelay = 0;
    net.Settings().loadDelay = 0;
    net.Settings().adLength = 5;
    auto& ev = net.Events(AdFormat::Rewarded);
    ev.OnRewardReceived.Subscribe([this](const engine::AdInfo&) { log.push_back("reward"); });
    ev.OnHidden.Subscribe([this](const engine::AdInfo&) { log.push_back("hidden"); });
    ev.OnClicked.Subscribe([this](const engine::AdInfo&) { log.push_back("clicked"); });
    net.SetSdkKey("k");
    net.InitializeSdk();
    net.Update(0);
    net.LoadAd(AdFormat::Rewarded, "u");
    net.Update(0);
  }
  void TearDown() override {
    overlay.reset();
    engine::AdNetwork::SetCurrent(nullptr);
  }
  // Needs the overlay to have a root, so call it after ShowAd(). Gives null when the child or its
  // button is missing.
  engine::Button* ButtonOf(const char* name) {
    engine::SceneObject* o = overlay->Root()->FindChild(name);
    return o ? o->GetComponent<engine::Button>() : nullptr;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.Step(0.1);
  }

  engine::TestAdNetwork net;
  engine::Scene scene;
  std::unique_ptr<engine::TestAdOverlay> overlay;
  std::vector<std::string> log;
};

TEST_F(OverlayTest, CountsDownAndWaitsForTheCloseButton) {
  net.ShowAd(AdFormat::Rewarded, "u", "BOOST");
  ASSERT_NE(overlay->Root(), nullptr);
  EXPECT_EQ(overlay->CountdownText(), "Reward in 5 s");
  // 1.2 s of 5 leaves 3.8 s, which the text rounds up to 4. The next 40 steps reach 5.2 s, past
  // the countdown.
  for (int i = 0; i < 12; ++i) net.Update(0.1);
  EXPECT_EQ(overlay->CountdownText(), "Reward in 4 s");
  for (int i = 0; i < 40; ++i) net.Update(0.1);
  EXPECT_EQ(overlay->CountdownText(), "Reward earned - close the ad");
  for (int i = 0; i < 100; ++i) net.Update(0.1);
  EXPECT_NE(net.ShownAd(), nullptr) << "stays up until closed";
  ASSERT_NE(ButtonOf("Close"), nullptr);
  EXPECT_TRUE(ButtonOf("Close")->Click());
  net.Update(0);
  EXPECT_EQ(log, (std::vector<std::string>{"reward", "hidden"}));
  // After closing, the root object still exists; it is merely inactive.
  EXPECT_FALSE(overlay->Root()->ActiveInScene());
}

TEST_F(OverlayTest, ClosingEarlyGivesNoRewardAndTheBodyTapIsAClick) {
  net.ShowAd(AdFormat::Rewarded, "u", "");
  net.Update(1.0);
  ASSERT_NE(ButtonOf("Body"), nullptr);
  ButtonOf("Body")->Click();
  ButtonOf("Close")->Click();
  // Ten more seconds would complete the countdown if the closed ad were still running.
  net.Update(10);
  EXPECT_EQ(log, (std::vector<std::string>{"clicked", "hidden"}));
}

TEST_F(OverlayTest, TheAdTakesTheGamesFocusWhileItIsUp) {
  // Focus is set first so that the ad's taking it counts as a change and the list starts from a
  // known state.
  engine::Application::SetFocus(true);
  std::vector<bool> changes;
  // The event outlives this test, so the scoped connection must end before the list it writes to;
  // being declared after it, it is destroyed first.
  engine::ScopedConnection c = engine::Application::OnFocusChanged.Subscribe([&](bool f) { changes.push_back(f); });
  net.ShowAd(AdFormat::Rewarded, "u", "");
  EXPECT_FALSE(engine::Application::HasFocus());
  ButtonOf("Close")->Click();
  // Focus returns inside the click, without waiting for an Update().
  EXPECT_TRUE(engine::Application::HasFocus());
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST_F(OverlayTest, DestroyingTheOverlayGivesThePresenterBack) {
  overlay.reset();
  net.ShowAd(AdFormat::Rewarded, "u", "");
  // 6 s, more than the 5 s length: with no presenter the network ends the ad on its own clock,
  // with no close button pressed.
  for (int i = 0; i < 60; ++i) net.Update(0.1);
  EXPECT_EQ(log, (std::vector<std::string>{"reward", "hidden"}));  // ran by itself
}

}  // namespace
