#pragma once
// A headless game world for screen tests: GameTestWorld plus a pointer driven one frame per call
// through the same input path a finger uses, and helpers to find UI objects and their screen points.
// The screen is 1080 × 1920 with a full safe area; notifications and push go to local recording
// services. Every static the screens touch is reset by the world's destruction (singletons read
// empty once their scene is gone) or by ResetScreenStatics().
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/LocalNotificationService.h"
#include "engine/platform/LocalPushService.h"
#include "engine/platform/NotificationService.h"
#include "engine/platform/PushService.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/GameTestWorld.h"

class UiTestWorld : public GameTestWorld {
 public:
  static constexpr double kDt = 1.0 / 60.0;

  UiTestWorld() {
    SetScreen(1080, 1920);
    engine::NotificationService::SetCurrent(&notifications);
    engine::PushService::SetCurrent(&push);
  }
  ~UiTestWorld() {
    // The scene goes first: its components hold subscriptions to the services below.
    scene.reset();
    engine::NotificationService::SetCurrent(nullptr);
    engine::PushService::SetCurrent(nullptr);
    engine::Input::Reset();
    SetScreen(1080, 1920);
  }

  static void SetScreen(int w, int h) {
    engine::Screen::Set(w, h);
    engine::Screen::SetSafeArea({0, 0, static_cast<float>(w), static_cast<float>(h)});
  }

  // Instantiates a template at the scene root with its lifecycle.
  engine::SceneObject* Spawn(std::string_view templateName) {
    engine::Template* t = assets.Find<engine::Template>(templateName);
    if (!t || !t->Root()) return nullptr;
    return Scene().Instantiate(*t->Root(), nullptr);
  }

  engine::SceneObject* Find(std::string_view name) { return Scene().Find(name, true); }

  // --- pointer, one frame per call -----------------------------------------------------------------
  void Frame() {
    Scene().Step(kDt);
  }
  void Press(engine::Vec2 p) {
    engine::Input::BeginFrame();
    engine::Input::TouchDown(0, p);
    Frame();
  }
  void MoveTo(engine::Vec2 p) {
    engine::Input::BeginFrame();
    engine::Input::TouchMove(0, p);
    Frame();
  }
  void Release(engine::Vec2 p) {
    engine::Input::BeginFrame();
    engine::Input::TouchMove(0, p);
    engine::Input::TouchUp(0, p);
    Frame();
  }
  void Idle(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      engine::Input::BeginFrame();
      Frame();
    }
  }
  void IdleSeconds(double seconds) {
    const double end = Scene().Time() + seconds - 1e-9;
    while (Scene().Time() < end) Idle();
  }
  void Tap(engine::Vec2 p) {
    Press(p);
    Release(p);
  }
  void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 8) {
    Press(from);
    for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    Release(to);
  }

  // The screen point at the centre of a UI object's rectangle (as of the current layout).
  static engine::Vec2 CentreOf(const engine::SceneObject* o) {
    const engine::RectTransform* rt = engine::RectTransform::Of(o);
    if (!rt) return {};
    const engine::Rect r = rt->ScreenRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  }
  // Taps the centre of the UI object called `name` (anywhere in the scene); false when it is missing.
  bool TapObject(std::string_view name) {
    engine::SceneObject* o = Find(name);
    if (!o) return false;
    Tap(CentreOf(o));
    return true;
  }

  engine::LocalNotificationService notifications;
  engine::LocalPushService push;
};
