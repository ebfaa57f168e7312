#pragma once
// The path requests of a scene (scene.System<PathService>()), answered in the frame-hook phase:
// oldest request first, at most RequestsPerFrame() a frame (the rest wait for the next frame), each on
// the seeker's grid. The search buffers and the answer's waypoint list are reused, so a warm service
// allocates nothing per request. Requests come through Seeker::StartPath.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/pathfinding/GridSearch.h"
#include "engine/pathfinding/Path.h"

namespace engine {

class PathGrid;
class Scene;
class Seeker;

class PathService {
 public:
  explicit PathService(Scene& scene);
  PathService(const PathService&) = delete;
  PathService& operator=(const PathService&) = delete;

  int RequestsPerFrame() const { return requestsPerFrame_; }
  void SetRequestsPerFrame(int n) { requestsPerFrame_ = n > 0 ? n : 1; }
  // Requests waiting for an answer (replaced and cancelled ones excluded).
  size_t PendingCount() const;

  // The search behind every answer, for callers that want a path at once (tools, tests, benchmarks).
  bool FindPath(PathGrid& grid, Vec3 from, Vec3 to, Path& out);

 private:
  friend class Seeker;
  struct Entry {
    Ref<Seeker> seeker;
    uint32_t ticket;
    uint64_t frame;
  };

  void Enqueue(Seeker& seeker);
  void Step(Scene& scene);

  Scene& scene_;
  std::vector<Entry> queue_;
  size_t head_ = 0;
  int requestsPerFrame_ = 8;
  GridSearch search_;
  Path answer_;
};

}  // namespace engine
