#pragma once
// The desktop face of the local test network: a shown full-screen ad becomes a screen of ours over the
// game, with a countdown to the reward and a close button, until the person closes it. Tapping the
// ad's body counts as a click. The screen is a UI canvas (sorting order kSortingOrder) built in the
// scene when the ad begins and hidden when it ends (the next ad replaces it); its backdrop takes every press, so
// nothing under it reacts while the ad is up.
//
// Like a phone, whose full-screen ad takes the game's focus: the game loses focus while the ad is up
// and regains it when it closes (Application::SetFocus), so whatever the game does on focus changes
// (reward buttons releasing their guard, the boost pausing) happens on the desktop too. And like a
// phone's game behind such an ad, the game stands still meanwhile: the scene's time scale is 0 while
// the ad is up (frames still run, so the ad's own screen, its countdown on real time and its buttons
// work), and is put back when it closes.
//
// Lifetime: construct it on the scene the window runs and keep it for that run; while it lives it is
// the presenter of the current network when that is a TestAdNetwork (any other network is left as it
// is). Destroying it takes the presenter back.
#include <string>

#include "engine/ads/AdPresenter.h"
#include "engine/core/Handle.h"

namespace engine {

class Scene;
class Text;
class TestAdNetwork;

class TestAdOverlay : public AdPresenter {
 public:
  static constexpr int kSortingOrder = 10000;
  static constexpr const char* kObjectName = "TestAdOverlay";

  explicit TestAdOverlay(Scene& scene);
  ~TestAdOverlay() override;
  TestAdOverlay(const TestAdOverlay&) = delete;
  TestAdOverlay& operator=(const TestAdOverlay&) = delete;

  void Begin(const AdInfo& ad, double length) override;
  void Tick(double elapsed) override;
  void End() override;

  // The overlay's root object (inactive once the ad has ended).
  SceneObject* Root() const { return root_.Get(); }
  // What the countdown line says now.
  std::string CountdownText() const;

 private:
  Scene& scene_;
  TestAdNetwork* network_ = nullptr;
  ObjectRef root_;
  Ref<Text> countdown_;
  double length_ = 0.0;
  bool rewarded_ = false;
  bool tookFocus_ = false;
  double heldTimeScale_ = 1.0;
};

}  // namespace engine
