#pragma once
// The path requests of a scene (scene.System<PathService>()), answered in the frame-hook phase:
// oldest request first, at most RequestsPerFrame() a frame (the rest wait for the next frame), each on
// the seeker's grid. The search buffers and the answer's waypoint list are reused, so a warm service
// allocates nothing per request. Requests come through Seeker::StartPath.
//
// Each request is also searched ahead on a thread of its own from the moment it is made
// (PathLookahead), so the answering frame mostly hands the waypoints over; the answer is used only
// while the grid has the same cells and geometry, otherwise it is searched then, as without it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/pathfinding/GridSearch.h"
#include "engine/pathfinding/Path.h"
#include "engine/pathfinding/PathLookahead.h"

namespace engine {

class PathGrid;
class Scene;
class Seeker;

class PathService {
 public:
  explicit PathService(Scene& scene);
  ~PathService();
  PathService(const PathService&) = delete;
  PathService& operator=(const PathService&) = delete;

  int RequestsPerFrame() const { return requestsPerFrame_; }
  void SetRequestsPerFrame(int n) { requestsPerFrame_ = n > 0 ? n : 1; }
  // Requests waiting for an answer (replaced and cancelled ones excluded).
  size_t PendingCount() const;

  // Searching ahead on a thread (on by default where there are threads); off, every answer is searched
  // in the answering frame. The answers are the same either way.
  bool Lookahead() const { return lookahead_ != nullptr; }
  void SetLookahead(bool on);
  // Answers handed over from a search made ahead, and waiting until every search ahead has finished
  // (for tests and benchmarks).
  uint64_t AnsweredAhead() const { return answeredAhead_; }
  void SettleLookahead() {
    if (lookahead_) lookahead_->Settle();
  }

  // The search behind every answer, for callers that want a path at once (tools, tests, benchmarks).
  bool FindPath(PathGrid& grid, Vec3 from, Vec3 to, Path& out);

 private:
  friend class Seeker;
  struct Entry {
    Ref<Seeker> seeker;
    uint32_t ticket;
    uint64_t frame;
    int ahead;  // PathLookahead ticket, or -1
  };

  void Enqueue(Seeker& seeker);
  void Step(Scene& scene);

  Scene& scene_;
  std::vector<Entry> queue_;
  size_t head_ = 0;
  int requestsPerFrame_ = 8;
  GridSearch search_;
  Path answer_;
  std::unique_ptr<PathLookahead> lookahead_;
  uint64_t answeredAhead_ = 0;
};

}  // namespace engine
