// Path requests through a Seeker: answers on a later frame, replacement, budget, obstacles from the
// scene's colliders and rescans.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/pathfinding/GridSearch.h"
#include "engine/pathfinding/PathGrid.h"
#include "engine/pathfinding/PathService.h"
#include "engine/pathfinding/Seeker.h"
#include "engine/physics/Collider2D.h"

using engine::BoxCollider2D;
using engine::Path;
using engine::PathGrid;
using engine::PathService;
using engine::Rect;
using engine::Scene;
using engine::SceneObject;
using engine::Seeker;
using engine::Vec2;
using engine::Vec3;

namespace {

// Lets a test run code from inside a frame step instead of between steps, which decides the frame
// in which a request may be answered.
struct Asker : engine::Component {
  std::function<void()> once;
  void OnFrame() override {
    // The exchange empties `once` before the call, so the function runs in a single frame and a
    // test can assign a new one for a later frame.
    if (once) std::exchange(once, nullptr)();
  }
};

// Each test places walls, calls Scan() so that the grid takes them in, and then asks through the
// one Seeker. The grid covers 10 × 10 units from the origin; cells of 0.2 make that 50 cells a
// side.
class PathRequestTest : public ::testing::Test {
 protected:
  PathRequestTest() {
    SceneObject* g = scene.CreateObject("Pathfinder");
    g->SetTag("Pathfinder");
    grid = g->AddComponent<PathGrid>();
    grid->SetOrigin({0, 0});
    grid->SetSize({10, 10});
    grid->SetCellSize(0.2f);
    grid->SetAgentRadius(0.3f);
    seekerObject = scene.CreateObject("Mover");
    seeker = seekerObject->AddComponent<Seeker>();
  }

  // `centre` is the middle of the box, not a corner: {5, 3.5} with size {0.4, 7} covers x 4.8 to
  // 5.2 and y 0 to 7. The grid does not see the wall before the next Scan().
  BoxCollider2D* Wall(Vec2 centre, Vec2 size, const char* tag = "") {
    SceneObject* o = scene.CreateObject("Wall");
    o->SetTag(tag);
    o->SetPosition(Vec3(centre));
    auto* box = o->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    return box;
  }

  // Asks and steps until the answer (at most 10 frames); the answer's frame in `frame`.
  Path Ask(Vec3 from, Vec3 to, uint64_t* frame = nullptr) {
    Path result;
    bool answered = false;
    // The callback writes to locals of this function by reference, so the answer has to arrive
    // while the loop below is still running.
    seeker->StartPath(from, to, [&](const Path& p) {
      result = p;
      answered = true;
      if (frame) *frame = scene.FrameCount();
    });
    EXPECT_FALSE(answered) << "answered inside StartPath";
    // Stepping stops with the answer, so the scene's frame count moves no further than the request
    // needs.
    for (int i = 0; i < 10 && !answered; ++i) scene.Step(1.0 / 60);
    EXPECT_TRUE(answered);
    return result;
  }

  // True when every point along the path keeps `clearance` from `r`.
  static bool Clear(const Path& p, Rect r, float clearance) {
    // A path of fewer than two waypoints has no segment and counts as clear, so callers check the
    // size of the path as well.
    for (size_t i = 1; i < p.waypoints.size(); ++i) {
      for (int k = 0; k <= 100; ++k) {
        const Vec3 q = Vec3::Lerp(p.waypoints[i - 1], p.waypoints[i], k / 100.0f);
        // Distance to the rectangle along x, zero while the point is within its width. For a wall
        // from 4.8 to 5.2, a point at x = 4.5 gives 0.3 and one at 5.0 gives 0.
        const float dx = std::max({r.x - q.x, 0.0f, q.x - (r.x + r.width)});
        const float dy = std::max({r.y - q.y, 0.0f, q.y - (r.y + r.height)});
        if (dx * dx + dy * dy < clearance * clearance) return false;
      }
    }
    return true;
  }

  Scene scene;
  PathGrid* grid;
  SceneObject* seekerObject;
  Seeker* seeker;
};

TEST_F(PathRequestTest, EmptyGridGivesTheStraightLine) {
  uint64_t frame = 0;
  const Path p = Ask({1, 1, 3}, {8.3f, 6.1f, 0}, &frame);
  EXPECT_FALSE(p.error);
  EXPECT_EQ(p.waypoints, (std::vector<Vec3>{{1, 1, 0}, {8.3f, 6.1f, 0}}));  // start first, z = 0
  EXPECT_EQ(frame, 1u);                                                     // asked between frames: the next one
  EXPECT_EQ(grid->Width(), 50);
  EXPECT_EQ(grid->Height(), 50);
}

TEST_F(PathRequestTest, WallForcesADetourThatKeepsTheAgentRadius) {
  BoxCollider2D* wall = Wall({5, 3.5f}, {0.4f, 7});  // from the floor up to y = 7
  grid->Scan();
  const Path p = Ask({2, 2, 0}, {8, 2, 0});
  ASSERT_FALSE(p.error);
  EXPECT_GT(p.waypoints.size(), 2u);
  EXPECT_EQ(p.waypoints.back(), (Vec3{8, 2, 0}));
  // Cells are blocked by their centres, so a line may come up to a cell's half-diagonal closer.
  EXPECT_TRUE(Clear(p, wall->Bounds(), 0.3f - 0.2f * 0.71f));
  float length = 0;
  for (size_t i = 1; i < p.waypoints.size(); ++i) length += Vec3::Distance(p.waypoints[i - 1], p.waypoints[i]);
  // Over the top of the wall (the shortest way keeping the radius is about 12.9), not a wander.
  EXPECT_LT(length, 14.0f);
}

// The walls overlap at the corners and leave x 5.4 to 8.6 and y 5.7 to 8.3 open inside. The target
// itself is therefore free, and the error comes from the missing route.
TEST_F(PathRequestTest, UnreachableTargetReportsAnError) {
  // A closed box of walls around (7, 7).
  Wall({7, 5.5f}, {4, 0.4f});
  Wall({7, 8.5f}, {4, 0.4f});
  Wall({5.2f, 7}, {0.4f, 3.4f});
  Wall({8.8f, 7}, {0.4f, 3.4f});
  grid->Scan();
  const Path p = Ask({1, 1, 0}, {7, 7, 0});
  EXPECT_TRUE(p.error);
  EXPECT_TRUE(p.waypoints.empty());
}

// A request that cannot be served still gets its callback: Ask() also fails when no answer
// arrives.
TEST_F(PathRequestTest, NoGridInTheSceneIsAnError) {
  scene.Destroy(grid->Object());
  const Path p = Ask({1, 1, 0}, {2, 2, 0});
  EXPECT_TRUE(p.error);
}

// The request is made in OnFrame of frame 1. A request made between frames is answered in the very
// next one, so this is the case where an answer could come too early.
TEST_F(PathRequestTest, AnswerNeverComesInTheFrameOfTheRequest) {
  uint64_t askedIn = 0, answeredIn = 0;
  seekerObject->AddComponent<Asker>()->once = [&] {
    askedIn = scene.FrameCount();
    seeker->StartPath({1, 1, 0}, {2, 2, 0}, [&](const Path&) { answeredIn = scene.FrameCount(); });
  };
  for (int i = 0; i < 4; ++i) scene.Step(1.0 / 60);
  EXPECT_EQ(askedIn, 1u);
  EXPECT_EQ(answeredIn, 2u);
}

TEST_F(PathRequestTest, NewerRequestReplacesTheUnansweredOne) {
  std::vector<int> answers;
  // Asked in frame 1, replaced in frame 2 before the hooks that would have answered it.
  auto* asker = seekerObject->AddComponent<Asker>();
  asker->once = [&] { seeker->StartPath({1, 1, 0}, {2, 2, 0}, [&](const Path&) { answers.push_back(1); }); };
  scene.Step(1.0 / 60);
  asker->once = [&] {
    seeker->StartPath({1, 1, 0}, {3, 3, 0}, [&](const Path& p) {
      answers.push_back(2);
      EXPECT_EQ(p.waypoints.back(), (Vec3{3, 3, 0}));
    });
  };
  for (int i = 0; i < 4; ++i) scene.Step(1.0 / 60);
  EXPECT_EQ(answers, (std::vector<int>{2}));
  EXPECT_TRUE(seeker->IsDone());
}

TEST_F(PathRequestTest, DeactivatedOrDestroyedSeekerGetsNoAnswer) {
  int answers = 0;
  seeker->StartPath({1, 1, 0}, {2, 2, 0}, [&](const Path&) { ++answers; });
  seekerObject->SetActive(false);
  SceneObject* other = scene.CreateObject("Other");
  other->AddComponent<Seeker>()->StartPath({1, 1, 0}, {2, 2, 0}, [&](const Path&) { ++answers; });
  scene.Destroy(other);
  for (int i = 0; i < 3; ++i) scene.Step(1.0 / 60);
  EXPECT_EQ(answers, 0);
  // The requests must leave the queue too, not just stay silent, or they would use up the frame
  // budget of others.
  EXPECT_EQ(scene.System<PathService>().PendingCount(), 0u);
}

TEST_F(PathRequestTest, RequestsBeyondTheFrameBudgetWaitForTheNextFrames) {
  scene.System<PathService>().SetRequestsPerFrame(3);
  std::vector<uint64_t> frames;
  for (int i = 0; i < 7; ++i) {
    // A Seeker holds one unanswered request at a time, so seven waiting requests need seven
    // Seekers.
    auto* s = scene.CreateObject("Mover")->AddComponent<Seeker>();
    s->StartPath({1, 1, 0}, {9, 9, 0}, [&, i](const Path&) {
      EXPECT_EQ(static_cast<int>(frames.size()), i);  // oldest first
      frames.push_back(scene.FrameCount());
    });
  }
  for (int i = 0; i < 4; ++i) scene.Step(1.0 / 60);
  // Seven requests at three a frame are answered 3 + 3 + 1; the fourth step has nothing left to
  // do.
  EXPECT_EQ(frames, (std::vector<uint64_t>{1, 1, 1, 2, 2, 2, 3}));
}

TEST_F(PathRequestTest, RescanFollowsCollidersThatWereEnabledOrDisabled) {
  struct Case {
    const char* name;
    std::function<void(BoxCollider2D*)> remove;
  };
  const Case cases[] = {
      {"collider disabled", [](BoxCollider2D* b) { b->SetEnabled(false); }},
      {"object deactivated", [](BoxCollider2D* b) { b->Object()->SetActive(false); }},
      {"tag ignored",
       [this](BoxCollider2D* b) {
         b->Object()->SetTag("Tip");
         grid->SetIgnoredTags({"Tip"});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid->SetIgnoredTags({});
    BoxCollider2D* wall = Wall({5, 3.5f}, {0.4f, 7});
    grid->Scan();
    EXPECT_GT(Ask({2, 2, 0}, {8, 2, 0}).waypoints.size(), 2u);
    c.remove(wall);
    EXPECT_GT(Ask({2, 2, 0}, {8, 2, 0}).waypoints.size(), 2u);  // the grid keeps its last scan...
    grid->Scan();
    EXPECT_EQ(Ask({2, 2, 0}, {8, 2, 0}).waypoints.size(), 2u);  // ...until rescanned
    // And back: the obstacle returns with the next scan.
    wall->SetEnabled(true);
    wall->Object()->SetActive(true);
    grid->SetIgnoredTags({});
    grid->Scan();
    EXPECT_GT(Ask({2, 2, 0}, {8, 2, 0}).waypoints.size(), 2u);
    scene.Destroy(wall->Object());
  }
}

// The service remembers trips while the grid's cells stay the same. Through real changes of the room
// (a table placed, moved, taken away; a rescan that finds nothing new; the grid moved without a
// rescan), every answer, asked twice, is what a search from nothing on the same cells gives, and only
// a scan that changed cells gives the grid a new version.
TEST_F(PathRequestTest, AnswersThroughRoomChangesAreThoseOfAFreshSearch) {
  BoxCollider2D* table = nullptr;
  struct Step {
    const char* name;
    std::function<void()> change;
    bool newVersion;
  };
  const Step steps[] = {
      {"empty floor", [] {}, true},  // the first scan
      {"a table placed",
       [&] {
         table = Wall({5, 5}, {3, 1.2f});
       },
       true},
      {"rescanned, nothing changed", [] {}, false},
      {"the table moved",
       [&] {
         table->Object()->SetPosition({4, 3, 0});
       },
       true},
      {"the grid moved, not rescanned",
       [&] {
         grid->SetOrigin({0.5f, 0});
       },
       false},
      {"the table disabled", [&] { table->SetEnabled(false); }, true},
  };
  const std::pair<Vec3, Vec3> trips[] = {{{1, 1, 0}, {9, 9, 0}},
                                         {{5.05f, 1.1f, 0}, {5.02f, 8.9f, 0}},
                                         {{2, 6, 0}, {8.5f, 4, 0}},
                                         {{4.5f, 3, 0}, {9, 3, 0}}};
  uint64_t version = grid->Version();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change();
    if (std::string(step.name).find("not rescanned") == std::string::npos) grid->Scan();
    EXPECT_EQ(grid->Version() != version, step.newVersion);
    version = grid->Version();
    engine::GridView unremembered = grid->View();
    unremembered.version = 0;
    for (const auto& [from, to] : trips) {
      engine::GridSearch fresh;
      std::vector<Vec3> want;
      const bool found = fresh.FindPath(unremembered, from.XY(), to.XY(), want);
      for (int again = 0; again < 2; ++again) {
        const Path p = Ask(from, to);
        EXPECT_EQ(p.error, !found);
        EXPECT_EQ(p.waypoints, want);
      }
    }
  }
}

// A cell size of zero gives no usable cell count, so the grid ends up with width 0, and requests
// are answered with an error.
TEST_F(PathRequestTest, GridWithoutCellsLogsAndFailsRequests) {
  grid->SetCellSize(0);
  grid->Scan();
  EXPECT_EQ(grid->Width(), 0);
  EXPECT_TRUE(Ask({1, 1, 0}, {2, 2, 0}).error);
}

}  // namespace
