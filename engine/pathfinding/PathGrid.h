#pragma once
// The walkable grid of a scene, on the object tagged "Pathfinder" (the game finds it by that tag).
//
// Content fields:
//   origin       [x, y]  world position of the grid's lower-left corner
//   size         [w, h]  extent in world units (cells: ceil(size / cellSize) each way)
//   cellSize     world units per cell (0.1 to 0.2 suits a restaurant)
//   agentRadius  clearance kept from obstacles: a cell is blocked when its centre lies within
//                agentRadius of an obstacle's bounds
//   ignoredTags  colliders on objects with one of these tags are not obstacles (tap targets such as
//                tips or investors, the characters' own colliders)
//
// Scan() rebuilds the whole grid at once from every enabled Collider2D active in the scene (its world
// Bounds(); rotation is ignored as for picking), except those on ignored tags. Nothing rescans by itself:
// the game calls Scan() after it changes the obstacles (a grid never scanned is scanned at its first
// path request). Paths are asked for through a Seeker. Each scan that leaves different cells gives the
// grid a new Version() (unique among all grids of the program); a scan that finds the same cells keeps
// it, so the searches' remembered answers stay good.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/pathfinding/GridView.h"

namespace engine {

class Collider2D;
class Scene;

class PathGrid : public Component {
  ENGINE_REFLECT(PathGrid)

 public:
  static constexpr const char* kTag = "Pathfinder";

  // The grid of the active object tagged "Pathfinder", else the first active PathGrid of the scene.
  static PathGrid* Find(const Scene& scene);

  void Scan();
  bool Scanned() const { return scanned_; }

  Vec2 Origin() const { return origin; }
  void SetOrigin(Vec2 o) { origin = o; }
  Vec2 Size() const { return size; }
  void SetSize(Vec2 s) { size = s; }
  float CellSize() const { return cellSize; }
  void SetCellSize(float s) { cellSize = s; }
  float AgentRadius() const { return agentRadius; }
  void SetAgentRadius(float r) { agentRadius = r; }
  const std::vector<std::string>& IgnoredTags() const { return ignoredTags; }
  void SetIgnoredTags(std::vector<std::string> tags) { ignoredTags = std::move(tags); }

  // Valid after Scan(); a grid that could not be built (non-positive size or cell size) has no cells.
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool IsWalkable(int x, int y) const { return View().Walkable(x, y); }
  bool IsWalkableAt(Vec2 world) const;
  GridView View() const;
  uint64_t Version() const { return version_; }

 private:
  void Fill();

  Vec2 origin{-5.5f, -13.0f};
  Vec2 size{11.0f, 26.0f};
  float cellSize = 0.1f;
  float agentRadius = 0.2f;
  std::vector<std::string> ignoredTags;

  int width_ = 0;
  int height_ = 0;
  bool scanned_ = false;
  uint64_t version_ = 0;
  std::vector<uint8_t> cells_;
  std::vector<uint8_t> previous_;       // the cells before this scan, to tell whether they changed
  std::vector<Collider2D*> colliders_;  // scratch of Scan
};

}  // namespace engine
