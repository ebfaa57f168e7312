// Draw-list build cost for a busy restaurant screen (500 world items), and heap allocations per
// frame once warm (target: none). Allocations are counted by replacing operator new in this binary.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"

namespace {
std::atomic<uint64_t> g_allocations{0};
}

// The one replacement of the global operator new in the benchmark program (other files count at malloc).
// GCC cannot tell that this malloc-based new pairs with the free-based delete below.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  void* p = std::malloc(size ? size : 1);
  if (!p) std::abort();  // a benchmark out of memory has nothing better to do
  return p;
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using engine::SceneObject;
using engine::SortingLayer;

// 50 characters of 6 parts in sorting groups (300), 100 furniture pieces, 50 rings and bars with fills,
// 50 world labels: 500 items, all on screen.
struct BusyScreen {
  engine::Scene scene;
  std::vector<std::unique_ptr<engine::Sprite>> sprites;

  BusyScreen() {
    engine::Screen::Set(1080, 1920);
    SceneObject* cam = scene.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->SetLocalPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>();
    for (int i = 0; i < 20; ++i) {
      auto s = std::make_unique<engine::Sprite>();
      // Appended: GCC 12 at -O3 falsely warns (-Wrestrict) on "literal" + std::string&&.
      s->SetName(std::string("s").append(std::to_string(i)));
      s->SetPixelSize({60.0f + i, 80.0f + i});
      s->SetPivot({0.5f, 0.1f});
      sprites.push_back(std::move(s));
    }
    auto put = [&](SceneObject* parent, float x, float y, SortingLayer layer, int order) {
      SceneObject* o = scene.CreateObject("part", parent);
      o->SetLocalPosition({x, y, 0});
      auto* r = o->AddComponent<engine::SpriteRenderer>();
      r->SetSprite(sprites[static_cast<size_t>(order * 3 + static_cast<int>(x * 7)) % sprites.size()].get());
      r->SetLayer(layer);
      r->SetOrder(order);
    };
    for (int c = 0; c < 50; ++c) {
      SceneObject* root = scene.CreateObject("character");
      root->SetLocalPosition({-4.5f + static_cast<float>(c % 10), -8.0f + static_cast<float>(c / 10) * 3.5f, 0});
      root->AddComponent<engine::SortingGroup>();
      for (int p = 0; p < 6; ++p)
        put(root, (p % 2) * 0.2f - 0.1f, 0.3f * static_cast<float>(p), SortingLayer::Characters, p);
    }
    SceneObject* furniture = scene.CreateObject("furniture");
    for (int i = 0; i < 100; ++i)
      put(furniture, -5.0f + static_cast<float>(i % 10), -9.0f + static_cast<float>(i / 10) * 1.9f,
          i % 3 == 0 ? SortingLayer::Floor : SortingLayer::Characters, 0);
    for (int i = 0; i < 50; ++i) {
      SceneObject* o = scene.CreateObject("ring");
      o->SetLocalPosition({-4.0f + static_cast<float>(i % 10) * 0.9f, -7.0f + static_cast<float>(i / 10) * 3.0f, 0});
      auto* image = o->AddComponent<engine::Image>();
      image->SetSprite(sprites[static_cast<size_t>(i) % sprites.size()].get());
      image->SetFill(i % 2 ? engine::FillMethod::Radial360 : engine::FillMethod::Horizontal);
      image->SetFillAmount(static_cast<float>(i) / 50.0f);
    }
    for (int i = 0; i < 50; ++i) {
      SceneObject* o = scene.CreateObject("label");
      o->SetLocalPosition({-4.0f + static_cast<float>(i % 10) * 0.9f, -6.5f + static_cast<float>(i / 10) * 3.0f, 0});
      auto* t = o->AddComponent<engine::Text>();
      // Long enough to live on the heap.
      t->SetText(std::string("$").append(std::to_string(i * 37)).append(".5K"));
      t->SetOutlineWidth(0.04f);
    }
  }
};

void BM_BuildDrawList500(benchmark::State& state) {
  BusyScreen screen;
  engine::RenderSystem& rs = screen.scene.System<engine::RenderSystem>();
  for (int i = 0; i < 3; ++i) rs.BuildDrawList();  // warm: lists reach their size
  const uint64_t before = g_allocations.load();
  for (auto _ : state) benchmark::DoNotOptimize(rs.BuildDrawList().data());
  const uint64_t allocations = g_allocations.load() - before;
  state.counters["items"] = static_cast<double>(rs.DrawList().size());
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_BuildDrawList500)->Unit(benchmark::kMicrosecond);

// The whole presentation step of a frame on the headless renderer (build, sort, hand over).
void BM_RenderFrame500(benchmark::State& state) {
  BusyScreen screen;
  engine::NullRenderer renderer(false);
  engine::RenderSystem& rs = screen.scene.System<engine::RenderSystem>();
  for (int i = 0; i < 3; ++i) rs.Render(renderer);
  const uint64_t before = g_allocations.load();
  for (auto _ : state) rs.Render(renderer);
  const uint64_t allocations = g_allocations.load() - before;
  state.counters["items"] = static_cast<double>(renderer.ItemCount());
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_RenderFrame500)->Unit(benchmark::kMicrosecond);

}  // namespace
