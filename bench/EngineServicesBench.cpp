// Cost of the engine services: one path request on a restaurant-sized grid, a tap's 2D pick, a frame of
// running tweens, a frame of animated characters; each with the heap allocations it makes once warm.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/LoadContext.h"
#include "engine/core/Scene.h"
#include "engine/pathfinding/GridSearch.h"
#include "engine/pathfinding/Path.h"
#include "engine/pathfinding/PathGrid.h"
#include "engine/pathfinding/PathService.h"
#include "engine/pathfinding/Seeker.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"

// Heap allocations are counted at malloc, not operator new: other benchmark files replace operator new
// for their own counters, and the program can hold only one replacement. Every operator new ends in
// malloc, so this counts theirs too, and the two never collide at link time.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
}
namespace {
std::atomic<size_t> g_allocations{0};
}
extern "C" {
void* malloc(size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_calloc(count, size);
}
void* realloc(void* p, size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_realloc(p, size);
}
}

// The count for the other benchmark files (they declare it where they use it).
size_t BenchHeapAllocations() { return g_allocations.load(std::memory_order_relaxed); }

namespace {

using engine::Vec2;
using engine::Vec3;

size_t Allocations() { return g_allocations.load(std::memory_order_relaxed); }

void Box(engine::Scene& scene, Vec2 centre, Vec2 size) {
  engine::SceneObject* o = scene.CreateObject("Obstacle");
  o->SetPosition(Vec3(centre));
  o->AddComponent<engine::BoxCollider2D>()->SetSize(size);
}

// A restaurant floor of 11 × 26 world units at 0.1 (110 × 260 cells): kitchen counter with one gap,
// four columns of tables in nine rows, machines along the back wall, a wall with two doors at the bottom.
engine::PathGrid* Restaurant(engine::Scene& scene) {
  engine::SceneObject* g = scene.CreateObject("Pathfinder");
  g->SetTag(engine::PathGrid::kTag);
  auto* grid = g->AddComponent<engine::PathGrid>();
  grid->SetOrigin({-5.5f, -13.0f});
  grid->SetSize({11.0f, 26.0f});
  grid->SetCellSize(0.1f);
  grid->SetAgentRadius(0.2f);
  for (int i = 0; i < 6; ++i) Box(scene, {-4.5f + 1.8f * i, 12.0f}, {1.0f, 0.8f});  // machines
  Box(scene, {-2.5f, 8.0f}, {6.0f, 0.6f});                                          // counter...
  Box(scene, {4.0f, 8.0f}, {3.0f, 0.6f});                                           // ...with a gap
  for (int row = 0; row < 9; ++row)
    for (int col = 0; col < 4; ++col) Box(scene, {-3.9f + 2.6f * col, 5.0f - 1.9f * row}, {1.2f, 0.9f});
  Box(scene, {-3.5f, -12.5f}, {4.0f, 0.4f});  // front wall, doors at x = -1 ... 1 and beyond 3.5
  Box(scene, {2.25f, -12.5f}, {2.5f, 0.4f});
  grid->Scan();
  return grid;
}

// From the front door to the machine corner behind the counter: the longest walk of the restaurant.
// BM_PathRequest searches it from nothing each time (an unversioned view, as a trip never walked
// since the room last changed); BM_PathRequestRemembered walks it again on the grid's own view, as the
// characters repeat their trips (door to seat, seat to counter), from ends that move within their cells.
void PathRequest(benchmark::State& state, bool remembered) {
  engine::Scene scene;
  engine::PathGrid* grid = Restaurant(scene);
  engine::GridSearch search;
  std::vector<Vec3> waypoints;
  const Vec2 door{0.0f, -12.8f}, machine{-4.5f, 11.0f};
  engine::GridView view = grid->View();
  if (!remembered) view.version = 0;
  // Warm the buffers.
  if (!search.FindPath(view, door, machine, waypoints)) state.SkipWithError("no path across the test restaurant");
  const size_t before = Allocations();
  float nudge = 0.0f;
  for (auto _ : state) {
    nudge = nudge < 0.05f ? nudge + 0.001f : 0.0f;
    search.FindPath(view, {door.x + nudge, door.y}, machine, waypoints);
    benchmark::DoNotOptimize(waypoints.data());
  }
  state.counters["allocs_per_request"] =
      benchmark::Counter(static_cast<double>(Allocations() - before), benchmark::Counter::kAvgIterations);
  state.counters["waypoints"] = static_cast<double>(waypoints.size());
  state.counters["expanded"] = static_cast<double>(search.LastExpanded());
  state.counters["cells"] = static_cast<double>(grid->Width() * grid->Height());
  if (search.LastRemembered() != remembered) state.SkipWithError("remembered where it should search, or not");
}
void BM_PathRequest(benchmark::State& state) { PathRequest(state, false); }
BENCHMARK(BM_PathRequest)->Unit(benchmark::kMicrosecond);
void BM_PathRequestRemembered(benchmark::State& state) { PathRequest(state, true); }
BENCHMARK(BM_PathRequestRemembered)->Unit(benchmark::kMicrosecond);

// The same request through a Seeker and the frame loop, as the characters ask.
void BM_PathRequestThroughSeeker(benchmark::State& state) {
  engine::Scene scene;
  Restaurant(scene);
  auto* seeker = scene.CreateObject("Mover")->AddComponent<engine::Seeker>();
  size_t answers = 0;
  const auto ask = [&] {
    seeker->StartPath({0.0f, -12.8f, 0}, {-4.5f, 11.0f, 0}, [&answers](const engine::Path&) { ++answers; });
  };
  ask();
  scene.Step(1.0 / 60.0);
  const size_t before = Allocations();
  for (auto _ : state) {
    ask();
    scene.Step(1.0 / 60.0);
  }
  state.counters["allocs_per_request"] =
      benchmark::Counter(static_cast<double>(Allocations() - before), benchmark::Counter::kAvgIterations);
  if (answers != static_cast<size_t>(state.iterations()) + 1) state.SkipWithError("a request went unanswered");
}
BENCHMARK(BM_PathRequestThroughSeeker)->Unit(benchmark::kMicrosecond);

// A tap on the restaurant floor above (its obstacles plus a tip on a table): the 2D pick the touch
// camera makes for every tap, and the simulator's autoplayer for every look.
void BM_TapPick(benchmark::State& state) {
  engine::Scene scene;
  Restaurant(scene);
  engine::SceneObject* tip = scene.CreateObject("Tip");
  tip->SetPosition({-3.9f, 5.0f, -1.0f});
  tip->AddComponent<engine::BoxCollider2D>()->SetSize({0.4f, 0.4f});
  if (engine::Physics2D::Raycast({-3.9f, 5.0f}) != tip->GetComponent<engine::Collider2D>())
    state.SkipWithError("the tip in front of its table was not picked");
  const size_t before = Allocations();
  for (auto _ : state) benchmark::DoNotOptimize(engine::Physics2D::Raycast({-3.9f, 5.0f}));
  state.counters["allocs_per_pick"] =
      benchmark::Counter(static_cast<double>(Allocations() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TapPick)->Unit(benchmark::kMicrosecond);

// 200 machines pulsing, 20 coin groups of ten coins flying and restarting: one frame of tweens.
void BM_TweenFrame(benchmark::State& state) {
  engine::Scene scene;
  engine::Tweens& tw = scene.System<engine::Tweens>();
  for (int i = 0; i < 200; ++i)
    tw.ScaleTo(scene.CreateObject("Machine"), {1.05f, 1.05f, 1.05f}, 0.3).Loops(-1, engine::LoopType::Yoyo);
  for (int g = 0; g < 20; ++g) {
    engine::TweenSequence group = tw.CreateParallel();
    for (int i = 0; i < 10; ++i) {
      engine::SceneObject* coin = scene.CreateObject("Coin");
      group.Add(tw.CreateSequence()
                    .AppendInterval(0.05 * i)
                    .Append(tw.ScaleTo(coin, {0.8f, 0.8f, 0.8f}, 0.5))
                    .AppendInterval(0.07)
                    .Append(tw.MoveTo(coin, {2, 9, 0}, 0.8).Ease(engine::Ease::InBack)));
    }
    group.Loops(-1, engine::LoopType::Restart);
  }
  for (int i = 0; i < 120; ++i) scene.Step(1.0 / 60.0);  // warm: every round boundary seen once
  const size_t before = Allocations();
  for (auto _ : state) scene.Step(1.0 / 60.0);
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(Allocations() - before), benchmark::Counter::kAvgIterations);
  state.counters["tweens"] = static_cast<double>(tw.ActiveCount());
}
BENCHMARK(BM_TweenFrame)->Unit(benchmark::kMicrosecond);

// 42 characters of seven parts each, walking, idling and sleeping: one frame of poses.
void BM_SkeletonFrame(benchmark::State& state) {
  engine::AssetDatabase db;
  engine::AssetDatabase* previous = &engine::AssetDatabase::Current();
  engine::AssetDatabase::SetCurrent(&db);
  engine::ContentError error;
  auto parsed = engine::SkeletonData::Parse(nlohmann::json::parse(R"({
    "front": [{"part": "leg_l", "x": -9, "y": 36}, {"part": "leg_r", "x": 9, "y": 36},
              {"part": "torso", "x": 0, "y": 32}, {"part": "arm_l", "x": -23, "y": 66},
              {"part": "arm_r", "x": 23, "y": 66}, {"part": "head", "x": 0, "y": 70},
              {"part": "hat", "x": 0, "y": 123, "optional": true, "follows": "head"}],
    "back": [{"part": "leg_l", "x": -9, "y": 36}, {"part": "leg_r", "x": 9, "y": 36},
             {"part": "arm_l", "x": -23, "y": 66}, {"part": "arm_r", "x": 23, "y": 66},
             {"part": "torso", "x": 0, "y": 32}, {"part": "head", "x": 0, "y": 70},
             {"part": "hat", "x": 0, "y": 123, "optional": true, "follows": "head"}],
    "skins": ["chef"]})"),
                                            error);
  auto* data = static_cast<engine::SkeletonData*>(db.Add(std::move(parsed)));
  for (const char* part : {"leg_l", "leg_r", "torso", "arm_l", "arm_r", "head", "hat"})
    for (auto view : {engine::SkeletonView::Front, engine::SkeletonView::Back}) {
      auto sprite = std::make_unique<engine::Sprite>();
      sprite->SetName(engine::SkeletonData::SpriteName("chef", part, view));
      db.Add(std::move(sprite));
    }
  {
    engine::Scene scene;
    const char* clips[] = {"Walk_front", "Walk_behind", "Idle", "Sleep", "Idle_behind", "Walk_front"};
    for (int i = 0; i < 42; ++i) {
      auto* s = scene.CreateObject("Character")->AddComponent<engine::SkeletonAnimation>();
      s->SetData(data);
      s->SetAnimation(0, clips[i % 6], true);
    }
    for (int i = 0; i < 10; ++i) scene.Step(1.0 / 60.0);
    const size_t before = Allocations();
    for (auto _ : state) scene.Step(1.0 / 60.0);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(Allocations() - before), benchmark::Counter::kAvgIterations);
  }
  engine::AssetDatabase::SetCurrent(previous);
}
BENCHMARK(BM_SkeletonFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
