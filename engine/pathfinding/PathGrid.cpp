/*
 * Turns the scene's 2D colliders into a byte grid of walkable cells and lends it out as a
 * GridView. Scan sets the old cells aside, has Fill rebuild them, and takes a new version only
 * when the outcome differs, so a search can keep its remembered trips across scans that change
 * nothing. View pairs the cells of the last scan with the present origin and cellSize.
 */
#include "engine/pathfinding/PathGrid.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"

ENGINE_REGISTER_COMPONENT(engine::PathGrid, void) {
  using engine::PathGrid;
  t.Field("origin", &PathGrid::origin)
      .Field("size", &PathGrid::size)
      .Field("cellSize", &PathGrid::cellSize)
      .Field("agentRadius", &PathGrid::agentRadius)
      .Field("ignoredTags", &PathGrid::ignoredTags);
}

namespace engine {
namespace {
// A grid beyond this many cells is a content mistake (a cell size in pixels, say), not a restaurant.
constexpr double kMaxCells = 4.0e6;
// The last version handed to a grid (versions are never reused, so a grid made where another was
// destroyed never passes for it).
std::atomic<uint64_t> g_lastVersion{0};
}  // namespace

PathGrid* PathGrid::Find(const Scene& scene) {
  if (SceneObject* o = scene.FindWithTag(kTag))
    if (auto* g = o->GetComponent<PathGrid>(); g && g->ActiveInScene()) return g;
  return scene.FindObjectOfType<PathGrid>();
}

GridView PathGrid::View() const {
  // CellOf divides by cellSize, hence the fallback to 1.
  return {width_, height_, cells_.empty() ? nullptr : cells_.data(), origin, cellSize > 0 ? cellSize : 1.0f, version_};
}

bool PathGrid::IsWalkableAt(Vec2 world) const {
  const GridView v = View();
  int x, y;
  v.CellOf(world, x, y);
  return v.Walkable(x, y);
}

void PathGrid::Scan() {
  const int oldWidth = width_, oldHeight = height_;
  // From here cells_ holds the scan before last, so every way out of Fill must clear or reassign
  // it.
  previous_.swap(cells_);
  Fill();
  // Sizes are compared too, since 2 × 6 and 3 × 4 cells can hold the same 12 bytes.
  if (version_ == 0 || width_ != oldWidth || height_ != oldHeight || cells_ != previous_)
    version_ = g_lastVersion.fetch_add(1, std::memory_order_relaxed) + 1;
}

void PathGrid::Fill() {
  scanned_ = true;
  // Zeroed first so that both error returns leave an empty grid.
  width_ = height_ = 0;
  const auto where = [this] { return Object() ? Object()->PathName() : std::string("?"); };
  // The negated tests also reject NaN.
  if (!(cellSize > 0.0f) || !(size.x > 0.0f) || !(size.y > 0.0f)) {
    LogError("PathGrid " + where() + ": cellSize and size must be positive; the grid has no cells");
    cells_.clear();
    return;
  }
  // The 1e-4 absorbs rounding: 10.00001 cells give 10, while 10.3 give 11. Doubles let the product
  // be checked before it has to fit an int.
  const double w = std::ceil(size.x / cellSize - 1e-4), h = std::ceil(size.y / cellSize - 1e-4);
  if (w * h > kMaxCells) {
    LogError("PathGrid " + where() + ": " + std::to_string(static_cast<long long>(w * h)) +
             " cells is too many (size / cellSize); the grid has no cells");
    cells_.clear();
    return;
  }
  width_ = static_cast<int>(w);
  height_ = static_cast<int>(h);
  cells_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 1);

  Scene* scene = GetScene() ? GetScene() : Scene::Current();
  // Without a scene every cell stays walkable.
  if (!scene) return;
  colliders_.clear();
  scene->FindObjectsOfType<Collider2D>(colliders_, false);
  const float r = std::max(0.0f, agentRadius);
  for (Collider2D* c : colliders_) {
    if (!c->Enabled()) continue;
    if (std::find(ignoredTags.begin(), ignoredTags.end(), c->Object()->Tag()) != ignoredTags.end()) continue;
    const Rect b = c->Bounds();
    // Cells whose centre lies inside the bounds grown by the radius: centre_i = origin + (i + 0.5) cs.
    const auto first = [&](float lo, float o) { return static_cast<int>(std::ceil((lo - o) / cellSize - 0.5f)); };
    const auto last = [&](float hi, float o) { return static_cast<int>(std::floor((hi - o) / cellSize - 0.5f)); };
    // With origin 0 and cellSize 1, grown bounds from 1.2 to 3.6 give cells 1 to 3 (centres 1.5 to
    // 3.5). Bounds off the grid or between two centres give an empty range.
    const int x0 = std::max(0, first(b.x - r, origin.x));
    const int x1 = std::min(width_ - 1, last(b.x + b.width + r, origin.x));
    const int y0 = std::max(0, first(b.y - r, origin.y));
    const int y1 = std::min(height_ - 1, last(b.y + b.height + r, origin.y));
    // The whole bounding box is blocked, whatever the collider's outline.
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) cells_[static_cast<size_t>(y) * width_ + x] = 0;
  }
  // Keeps no collider pointers between scans, only the buffer's capacity.
  colliders_.clear();
}

}  // namespace engine
