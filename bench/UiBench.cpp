// One frame of UI work on a busy popup: the layout pass and the pointer hit tests of a 200-object
// canvas (a scrolling list of 40 rows, each a background, a picture, two labels and a buy button),
// and the draw list; with heap allocations per frame once warm (target: none).
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawItem.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

// Counted at malloc by EngineServicesBench.cpp (the program's one allocation counter).
size_t BenchHeapAllocations();

namespace {

using engine::RectTransform;
using engine::SceneObject;
using engine::Vec2;

// Adds a named child under `parent` with the given anchors, pivot, position and size. `size` is a
// delta on the span between the anchors: where both anchors coincide it is the size itself, and
// across stretched anchors it is added to the parent's extent, so the popup's {0, 0} to {1, 1}
// with an empty size fills its parent.
RectTransform* Rect(engine::Scene& scene, SceneObject* parent, const char* name, Vec2 aMin, Vec2 aMax, Vec2 pivot,
                    Vec2 pos, Vec2 size) {
  SceneObject* o = scene.CreateObject(name, parent);
  auto* rt = o->AddComponent<RectTransform>();
  rt->SetAnchors(aMin, aMax);
  rt->SetPivot(pivot);
  rt->SetAnchoredPosition(pos);
  rt->SetSizeDelta(size);
  return rt;
}

// The scene behind all three benchmarks, complete and laid out once when the constructor returns.
struct BusyPopup {
  engine::Scene scene;
  engine::Canvas* canvas = nullptr;
  size_t objects = 0;

  BusyPopup() {
    // Set before anything is built, so that the first layout already sees this size; the hit
    // points below are chosen for it.
    engine::Screen::Set(1080, 2340);
    SceneObject* cam = scene.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->SetLocalPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>();
    SceneObject* root = scene.CreateObject("Canvas");
    canvas = root->AddComponent<engine::Canvas>();
    RectTransform* popup = Rect(scene, root, "UpgradePopup", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    RectTransform* view =
        Rect(scene, popup->Object(), "Scroll View", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1000, 1600});
    view->Object()->AddComponent<engine::Image>();
    view->Object()->AddComponent<engine::RectMask2D>();
    // Anchored and pivoted at the top edge, so the list grows downwards. Its height starts at zero
    // and comes from the fitter: 40 rows of 220 with 39 gaps of 12 make 9268, far more than the
    // view's 1600, which leaves plenty to clip and scroll.
    RectTransform* content = Rect(scene, view->Object(), "Content", {0, 1}, {1, 1}, {0.5f, 1}, {}, {});
    auto* list = content->Object()->AddComponent<engine::VerticalLayoutGroup>();
    list->SetSpacing(12);
    list->SetChildForceExpandWidth(true);
    content->Object()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::FitMode::PreferredSize);
    view->Object()->AddComponent<engine::ScrollRect>()->SetContent(content);
    // Canvas, popup, view and content; the camera is not counted. With five per row the total is 4
    // + 40 * 5 = 204.
    objects = 4;
    for (int i = 0; i < 40; ++i) {
      RectTransform* row = Rect(scene, content->Object(), "UpgradeItem", {0, 1}, {0, 1}, {0.5f, 0.5f}, {}, {0, 220});
      row->Object()->AddComponent<engine::Image>();
      RectTransform* thumb =
          Rect(scene, row->Object(), "ThumbImage", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {20, 0}, {180, 180});
      thumb->Object()->AddComponent<engine::Image>();
      RectTransform* title = Rect(scene, row->Object(), "TitleText", {0, 1}, {1, 1}, {0, 1}, {220, -20}, {-460, 70});
      title->Object()->AddComponent<engine::Text>()->SetText("Faster chefs");
      RectTransform* des = Rect(scene, row->Object(), "DesText", {0, 0}, {1, 0}, {0, 0}, {220, 20}, {-460, 100});
      des->Object()->AddComponent<engine::Text>()->SetText("Cooking time halved");
      RectTransform* buy =
          Rect(scene, row->Object(), "UpgradeButton", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-20, 0}, {200, 140});
      buy->Object()->AddComponent<engine::Image>();
      // Every third row from the first cannot be bought: 14 disabled buttons and 26 enabled.
      buy->Object()->AddComponent<engine::Button>()->SetInteractable(i % 3 != 0);
      objects += 5;
    }
    scene.Step(1.0 / 60.0);  // lifecycle and the first layout
  }
};

void BM_UiLayoutAndHitTest(benchmark::State& state) {
  BusyPopup ui;
  engine::EventSystem& events = ui.scene.System<engine::EventSystem>();
  std::vector<SceneObject*> hits;
  hits.reserve(16);
  // At one canvas unit per pixel the view covers x 40 to 1040 and y 370 to 1970, so four points
  // land in the list and {540, 2300} misses it.
  const Vec2 points[] = {{540, 1170}, {900, 1900}, {100, 400}, {540, 2300}, {800, 1000}};
  auto frame = [&] {
    // Nothing moves between frames, so this times the layout call on a settled canvas.
    ui.canvas->UpdateLayout();
    for (Vec2 p : points) benchmark::DoNotOptimize(ui.canvas->Raycast(p));
    events.RaycastAll({900, 1170}, hits);  // every object under a point (no second pass: nothing changed)
    benchmark::DoNotOptimize(hits.data());
  };
  // One untimed frame before the count starts, so that buffers filled on first use are not charged
  // to the measured frames.
  frame();
  const size_t before = BenchHeapAllocations();
  for (auto _ : state) frame();
  state.counters["objects"] = static_cast<double>(ui.objects);
  state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(BenchHeapAllocations() - before) /
                                                          static_cast<double>(state.iterations()));
}
BENCHMARK(BM_UiLayoutAndHitTest)->Unit(benchmark::kMicrosecond);

void BM_UiDrawList(benchmark::State& state) {
  BusyPopup ui;
  std::vector<engine::DrawItem> items;
  items.reserve(256);
  auto frame = [&] {
    // Keeps the capacity, so the list is refilled in the same memory.
    items.clear();
    ui.canvas->BuildDrawList(items);
    benchmark::DoNotOptimize(items.data());
  };
  frame();
  const size_t before = BenchHeapAllocations();
  for (auto _ : state) frame();
  state.counters["items"] = static_cast<double>(items.size());
  state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(BenchHeapAllocations() - before) /
                                                          static_cast<double>(state.iterations()));
}
BENCHMARK(BM_UiDrawList)->Unit(benchmark::kMicrosecond);

// A whole scene frame with a finger dragging the list: dispatch, the scroll view, the buttons'
// feedback and the layout before hit tests.
void BM_UiDragFrame(benchmark::State& state) {
  BusyPopup ui;
  float y = 800;
  // Input is shared by the whole program: cleared here so no earlier touch leaks in, and again at
  // the end because the finger is never lifted.
  engine::Input::Reset();
  engine::Input::BeginFrame();
  engine::Input::TouchDown(0, {540, y});
  // The press gets a frame of its own before the first move.
  ui.scene.Step(1.0 / 60.0);
  auto frame = [&] {
    // Three pixels a frame from 800 to 1601, then a jump back to 800, so the finger stays over the
    // list however long the run is.
    y = y > 1600 ? 800 : y + 3;
    engine::Input::BeginFrame();
    engine::Input::TouchMove(0, {540, y});
    ui.scene.Step(1.0 / 60.0);
  };
  // Moves the finger from 800 to 830, which keeps the press and the start of the drag out of the
  // allocation count.
  for (int i = 0; i < 10; ++i) frame();
  const size_t before = BenchHeapAllocations();
  for (auto _ : state) frame();
  state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(BenchHeapAllocations() - before) /
                                                          static_cast<double>(state.iterations()));
  engine::Input::Reset();
}
BENCHMARK(BM_UiDragFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
