#pragma once
// A scene with a UI canvas and a main camera, and a pointer driven frame by frame, shared by the UI
// tests. The screen is set per test and put back to the 1080 × 1920 default afterwards.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/PointerSteps.h"

namespace uitest {

class UiTestScene : public ::testing::Test, public PointerSteps<UiTestScene> {
  friend class PointerSteps<UiTestScene>;

 protected:
  static constexpr double kDt = 1.0 / 60.0;
  static constexpr int kDragSteps = 6;

  void SetUp() override {
    engine::Input::Reset();
    SetScreen(1080, 1920);
  }

  engine::Camera* MakeCamera(engine::Vec3 position = {0, 0, -10}) {
    engine::SceneObject* o = scene.CreateObject("Main Camera");
    o->SetTag("MainCamera");
    o->SetPosition(position);
    return o->AddComponent<engine::Camera>();
  }

  engine::Canvas* MakeCanvas() {
    canvasObject = scene.CreateObject("Canvas");
    return canvasObject->AddComponent<engine::Canvas>();
  }

  // A UI object with point anchors at `anchor`, centred pivot unless given.
  engine::RectTransform* MakeRect(engine::SceneObject* parent, const std::string& name, engine::Vec2 anchorMin,
                                  engine::Vec2 anchorMax, engine::Vec2 pivot, engine::Vec2 anchored,
                                  engine::Vec2 sizeDelta) {
    engine::SceneObject* o = scene.CreateObject(name, parent);
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot(pivot);
    rt->SetAnchoredPosition(anchored);
    rt->SetSizeDelta(sizeDelta);
    return rt;
  }
  engine::RectTransform* MakeBox(engine::SceneObject* parent, const std::string& name, engine::Vec2 centre,
                                 engine::Vec2 size) {
    // Anchored at the parent's lower-left corner, so `centre` is in the parent's corner coordinates.
    return MakeRect(parent, name, {0, 0}, {0, 0}, {0.5f, 0.5f}, centre, size);
  }

  // --- pointer, one frame per call ---------------------------------------------------------------
  // Press, MoveTo, Release, Idle, Tap and Drag (PointerSteps) each end with one Frame().
  void Frame() { scene.Step(kDt); }

  engine::EventSystem& Events() { return scene.System<engine::EventSystem>(); }

  engine::Scene scene;
  engine::SceneObject* canvasObject = nullptr;
};

}  // namespace uitest
