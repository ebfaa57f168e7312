// The state animator: bool parameters, their reset on deactivation, clips and end events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/StateAnimator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Image.h"

using engine::AnimatorParameter;
using engine::AnimatorState;
using engine::Scene;
using engine::SceneObject;
using engine::StateAnimator;
using engine::Vec3;

namespace {

// A popup: hides itself when its hide clip reports the end, as the game's popups do.
struct Popup : engine::Component {
  StateAnimator* anim = nullptr;
  int invisible = 0;
  // Scene frame in which the end event arrived, so a test can check the exact frame and not just
  // that it came.
  uint64_t invisibleFrame = 0;
  void OnActivated() override {
    anim = Object()->GetComponent<StateAnimator>();
    Listen(anim->AnimationEvent(), [this](const std::string& e) {
      if (e != "Invisible") return;
      ++invisible;
      invisibleFrame = Object()->GetScene()->FrameCount();
      // The popup switches itself off from inside the animator's own event, so the animator has to
      // cope with being deactivated while it is still reporting.
      Object()->SetActive(false);
    });
  }
};

class StateAnimatorTest : public ::testing::Test {
 protected:
  // Builds the popup while it is inactive and activates it last, so the animator finds its
  // parameters, states and the image in place when it starts the first state.
  StateAnimatorTest() {
    popup = scene.CreateObject("Popup");
    popup->SetActive(false);
    anim = popup->AddComponent<StateAnimator>();
    // The two defaults differ on purpose: a reset that simply cleared every bool to false would be
    // caught by "Shiny".
    anim->Parameters() = {{"Hide", false}, {"Shiny", true}};
    AnimatorState show{};
    show.name = "Show";
    show.duration = 0.2f;
    show.animateScale = true;
    show.scaleFrom = {0.8f, 0.8f, 1};
    show.animateAlpha = true;
    show.alphaFrom = 0;
    AnimatorState hide{};
    hide.name = "Hide";
    hide.duration = 0.25f;
    hide.animateScale = true;
    hide.scaleTo = {0.8f, 0.8f, 1};
    hide.animateAlpha = true;
    hide.alphaTo = 0;
    hide.when = "Hide";
    hide.endEvent = "Invisible";
    anim->States() = {show, hide};
    image = scene.CreateObject("Panel", popup)->AddComponent<engine::Image>();
    // An alpha other than 1 shows whether a clip scales the image's own alpha or overwrites it.
    image->SetColor({1, 1, 1, 0.5f});
    behaviour = popup->AddComponent<Popup>();
    popup->SetActive(true);
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) scene.Step(1.0 / 60);
  }

  Scene scene;
  SceneObject* popup;
  StateAnimator* anim;
  engine::Image* image;
  Popup* behaviour;
};

TEST_F(StateAnimatorTest, ActivationPlaysTheFirstStateFromItsFirstPose) {
  EXPECT_EQ(anim->CurrentState(), "Show");
  // Checked before any frame has run: the first pose must be set during activation, or the popup
  // would appear at full size for a moment.
  EXPECT_EQ(popup->LocalScale(), (Vec3{0.8f, 0.8f, 1}));
  EXPECT_FLOAT_EQ(image->GetColor().a, 0.0f);
  // 6 frames are 0.1 s. Halfway from 0.8 to 1 the scale is 0.9, and the image shows 0.5 times 0.5,
  // which is 0.25.
  Run(6);  // half of 0.2 s
  EXPECT_NEAR(popup->LocalScale().x, 0.9f, 1e-5f);
  EXPECT_NEAR(image->GetColor().a, 0.25f, 1e-5f);  // half of its own 0.5
  Run(6);
  EXPECT_EQ(popup->LocalScale(), (Vec3{1, 1, 1}));
  EXPECT_FLOAT_EQ(image->GetColor().a, 0.5f);
}

TEST_F(StateAnimatorTest, BoolsReadBackAndReturnToTheirDefaultsOnDeactivation) {
  anim->SetBool("Hide", true);
  anim->SetBool("Shiny", false);
  EXPECT_TRUE(anim->GetBool("Hide"));
  EXPECT_FALSE(anim->GetBool("Shiny"));
  popup->SetActive(false);
  EXPECT_FALSE(anim->GetBool("Hide"));
  EXPECT_TRUE(anim->GetBool("Shiny"));
  // An inactive animator has no current state; the next activation starts again from the first
  // one.
  EXPECT_EQ(anim->CurrentState(), "");
}

TEST_F(StateAnimatorTest, UnknownParameterIsIgnoredWithAWarning) {
  engine::LogCapture log;
  // Misspelled on purpose: the near miss must not reach "Hide" or add a parameter of its own.
  anim->SetBool("Hdie", true);
  EXPECT_TRUE(log.Contains("no parameter \"Hdie\""));
  EXPECT_FALSE(anim->GetBool("Hdie"));
  EXPECT_EQ(anim->CurrentState(), "Show");
}

TEST_F(StateAnimatorTest, HideClipEndEventFiresOnceAfterItsDuration) {
  Run(20);  // shown
  anim->SetBool("Hide", true);
  EXPECT_EQ(anim->CurrentState(), "Hide");  // at once
  const uint64_t hiddenAt = scene.FrameCount();
  // One frame short of the 0.25 s clip, so the event must not have come yet.
  Run(14);
  EXPECT_EQ(behaviour->invisible, 0);
  EXPECT_TRUE(popup->ActiveInScene());  // still showing its hide animation
  Run(1);                               // 15 frames = 0.25 s
  EXPECT_EQ(behaviour->invisible, 1);
  EXPECT_EQ(behaviour->invisibleFrame, hiddenAt + 15);
  EXPECT_FALSE(popup->ActiveSelf());
  // Two clip lengths more, to catch an end event that repeats.
  Run(30);
  EXPECT_EQ(behaviour->invisible, 1);
  // Shown again: "Hide" reads false, so the show animation plays.
  popup->SetActive(true);
  EXPECT_FALSE(anim->GetBool("Hide"));
  EXPECT_EQ(anim->CurrentState(), "Show");
  EXPECT_EQ(popup->LocalScale(), (Vec3{0.8f, 0.8f, 1}));
}

TEST_F(StateAnimatorTest, DeactivationRestoresTheAlphasItChanged) {
  // Stops partway through the fade-in, so the image still carries a changed alpha when the popup
  // is deactivated.
  Run(3);
  EXPECT_LT(image->GetColor().a, 0.5f);
  popup->SetActive(false);
  EXPECT_FLOAT_EQ(image->GetColor().a, 0.5f);
}

TEST_F(StateAnimatorTest, ClearingTheConditionReturnsToTheFirstStateAndNextChainsStates) {
  anim->SetBool("Hide", true);
  Run(3);
  // No condition holds for "Hide" any more, so the animator goes back to the first state without
  // waiting for the clip to end.
  anim->SetBool("Hide", false);
  EXPECT_EQ(anim->CurrentState(), "Show");
  // A state that goes on by itself when its clip ends.
  AnimatorState pulse{};
  pulse.name = "Pulse";
  pulse.duration = 0.1f;
  pulse.when = "Shiny";
  pulse.next = "Show";
  anim->States().push_back(pulse);
  // "Shiny" is already true by default, so it is switched off and on again to give the animator a
  // change to act on.
  anim->SetBool("Shiny", false);
  anim->SetBool("Shiny", true);
  EXPECT_EQ(anim->CurrentState(), "Pulse");
  // 6 frames are the 0.1 s of the clip. "Shiny" is still true at that point, so following next
  // must not lead straight back into "Pulse".
  Run(6);
  EXPECT_EQ(anim->CurrentState(), "Show");
}

// The animation system keeps its animators in the order they joined; one that became inactive leaves at
// the end of that frame, and joins again at the back when next activated. The order is the order of
// their end events in a frame, which the game's handlers see.
class StateAnimatorOrderTest : public ::testing::Test {
 protected:
  // An animator that raises "End" every 0.1 s, each end noted in `ended`.
  SceneObject* Pulsing(const char* name) {
    SceneObject* o = scene.CreateObject(name);
    o->SetActive(false);  // its states are in before it plays
    auto* a = o->AddComponent<StateAnimator>();
    AnimatorState pulse{};
    pulse.name = "Pulse";
    pulse.duration = 0.1f;
    pulse.endEvent = "End";
    pulse.next = "Pulse";
    a->States() = {pulse};
    a->AnimationEvent().Subscribe([this, name](const std::string&) { ended.push_back(name); });
    o->SetActive(true);
    return o;
  }
  void run(int frames) {
    ended.clear();
    for (int i = 0; i < frames; ++i) scene.Step(1.0 / 60);
  }

  Scene scene;
  std::vector<std::string> ended;
};

TEST_F(StateAnimatorOrderTest, OneThatLeftJoinsAgainBehindThoseThatStayed) {
  SceneObject* first = Pulsing("First");
  SceneObject* second = Pulsing("Second");
  run(7);
  EXPECT_EQ(ended, (std::vector<std::string>{"First", "Second"}));

  first->SetActive(false);
  run(1);  // First leaves the list at the end of this frame
  second->SetActive(false);
  first->SetActive(true);   // joins at the back
  second->SetActive(true);  // never left: its place is kept
  run(7);                   // both restarted together
  EXPECT_EQ(ended, (std::vector<std::string>{"Second", "First"}));
}

// A handler may destroy an animator further down the list in the frame they both end: it is not
// reached again (nothing of it is touched once destroyed).
TEST_F(StateAnimatorOrderTest, OneDestroyedByAnEarlierOnesHandlerIsNotAdvanced) {
  SceneObject* first = Pulsing("First");
  SceneObject* second = Pulsing("Second");
  Pulsing("Third");
  run(20);  // the lists are settled
  first->GetComponent<StateAnimator>()->AnimationEvent().Subscribe([&](const std::string&) {
    if (second) scene.Destroy(second);
    second = nullptr;
  });
  run(6);
  EXPECT_EQ(ended, (std::vector<std::string>{"First", "Third"}));
  run(12);
  EXPECT_EQ(ended, (std::vector<std::string>{"First", "Third", "First", "Third"}));
}

}  // namespace
