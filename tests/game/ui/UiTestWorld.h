#pragma once
// A headless game world for screen tests: GameTestWorld plus a pointer driven one frame per call
// through the same input path a finger uses, and helpers to find UI objects and their screen points.
// The screen is 1080 × 1920 with a full safe area; notifications and push go to local recording
// services. Nothing a world sets outlives its test: every test runs on a fresh engine context, and the
// world's singletons end with its scene.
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
#include "tests/engine/ui/PointerSteps.h"
#include "tests/game/GameTestWorld.h"

class UiTestWorld : public GameTestWorld, public uitest::PointerSteps<UiTestWorld> {
 public:
  static constexpr double kDt = 1.0 / 60.0;
  static constexpr int kDragSteps = 8;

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
  }

  // Instantiates a template at the scene root with its lifecycle.
  engine::SceneObject* Spawn(std::string_view templateName) {
    engine::Template* t = assets.Find<engine::Template>(templateName);
    if (!t || !t->Root()) return nullptr;
    return Scene().Instantiate(*t->Root(), nullptr);
  }

  engine::SceneObject* Find(std::string_view name) { return Scene().Find(name, true); }

  // --- pointer, one frame per call (Press, MoveTo, Release, Idle, Tap, Drag: PointerSteps) ---------
  void Frame() { Scene().Step(kDt); }
  void IdleSeconds(double seconds) {
    const double end = Scene().Time() + seconds - 1e-9;
    while (Scene().Time() < end) Idle();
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
