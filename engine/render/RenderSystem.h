#pragma once
// Builds, once a frame, the list of everything to draw, and hands it to a Renderer.
//
// One per scene: `scene.System<RenderSystem>()`. The host calls Render from the scene's render callback
// (step 7 of the frame; Install sets that up).
//
// Draw list, back to front:
// 1. World items, through the main camera (Camera::Main's rule, in this system's scene): every
//    SpriteRenderer (enabled, with a sprite), Image and Text whose object is active in the scene and
//    not under an overlay root (a UI Canvas: its subtree is drawn by the UI's provider). Sorted by
//    sorting layer, then order, then (Characters layer only) higher y first so lower y is in front,
//    then hierarchy order (pre-order; components in their order on the object). A SortingGroup makes
//    its subtree sort as one unit (see SortingGroup.h). Items wholly outside the screen are left out.
//    Orders sort within ±8388607 (beyond, they count as that bound).
//    Without an active camera no world item is drawn.
// 2. Overlay items from the providers, in registration order, each provider's items in the order it
//    appends them (no sorting): screen-space quads and texts of the UI canvases.
//
// World units: sizes are in world units × the object's lossy scale; Text::fontSize and outlineWidth
// are world units in world space. The item's rotation is the object's world rotation.
//
// Contracts:
// - A provider appends to the vector it is given, leaves the items already in it as they are, and
//   must not keep it; it runs inside BuildDrawList. Text views it emits must stay valid until the
//   frame's EndFrame.
// - What a frame draws follows only what the setters of SceneObject's local transform and of the
//   drawing components change (each moves a version the list is kept by), activity, the scene's
//   structure, the camera and the screen. A sprite's size and pivot do not change once loaded.
// - DrawList() is valid until the next BuildDrawList; its text views only until the texts change.
// - Once warm (same scene shape as last frame) building the list allocates nothing.
#include <cstdint>
#include <functional>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/DrawItem.h"

namespace engine {

class Camera;
class Component;
class Renderer;
class Scene;
class SceneObject;

class RenderSystem {
 public:
  using OverlayProvider = std::function<void(std::vector<DrawItem>& out)>;

  explicit RenderSystem(Scene& scene);

  // Sets the scene's render callback to draw into `renderer` every frame. `renderer` must outlive the
  // scene (or a later SetRenderCallback).
  static void Install(Scene& scene, Renderer& renderer);

  // BuildDrawList, then BeginFrame(camera background) / Draw each item / EndFrame.
  void Render(Renderer& renderer);
  const std::vector<DrawItem>& BuildDrawList();
  const std::vector<DrawItem>& DrawList() const { return drawList_; }
  size_t WorldItemCount() const { return worldCount_; }
  // The camera background of the last build (black without a camera).
  Color ClearColor() const { return clearColor_; }

  // Returns an id for RemoveOverlayProvider.
  int AddOverlayProvider(OverlayProvider provider);
  void RemoveOverlayProvider(int id);

  // Objects carrying a component of this registered class (exact class) start a subtree the world pass
  // skips. "Canvas" is one from the start.
  static void AddOverlayRootClass(std::string_view className);

 private:
  struct Affine {
    float m00 = 1, m01 = 0, m10 = 0, m11 = 1;  // rotation × scale of the chain
    float tx = 0, ty = 0;                      // world position of the object
  };
  struct Group {
    bool active = false;
    int32_t layer = 0;
    int32_t order = 0;
    float depth = 0.0f;
    uint32_t unit = 0;
  };
  // Packed keys compare as (layer, order, depth) then (unit, inner layer, inner order), then index.
  struct SortEntry {
    uint64_t outer;
    uint64_t inner;
    uint32_t index;
  };
  enum class Kind : uint8_t { Other, SpriteRenderer, Image, Text, SortingGroup, OverlayRoot };
  struct View {
    Vec3 cameraPosition;
    float pixelsPerUnit = 1.0f;
    float screenWidth = 0.0f;
    float screenHeight = 0.0f;
  };

  // The world pass walks a flat pre-order list of the objects that hold something to draw, or lie
  // above one (subtrees with nothing to draw and overlay roots are left out), each with its drawing
  // components. Rebuilt when the scene's structure changes (objects made, destroyed or moved,
  // components added) or the overlay root classes change. A rebuild copies the nodes of a subtree
  // whose shape stamp is not past the last rebuild (SceneObject::ShapeStamp) from the last list, and
  // walks the rest; an object found again under the same parent keeps what the last walk made of it.
  //
  // A walk keeps what the last one made for whatever stands: an object whose transform version is
  // the same, under ancestors that were not placed anew, keeps where it was placed; a component
  // whose render version and activity are the same, on such an object, keeps its item and sort keys
  // while the view (camera position, zoom, screen) is the same. An object skipped as inactive is
  // placed anew with its subtree when it comes back. Items and keys are kept by part; in the keys a
  // part's index stands for its hierarchy order (parts are in pre-order).
  struct Node {
    const SceneObject* object;
    HandleId id;      // the object's: an old list's objects may be gone, their addresses taken again
    uint32_t parent;  // index of the parent's node, or kNoParent
    uint32_t end;     // one past the last node of its subtree
    uint32_t firstPart;
    uint32_t partCount;
    uint32_t transformVersion = 0;  // the object's, when last placed
    uint32_t placedWalk = 0;        // the walk that placed it last (0: none)
  };
  struct Part {
    const Component* component;
    const uint32_t* version;  // the component's render version
    Kind kind;
    bool active = false;       // the component's activity when last looked at
    bool drawn = false;        // whether it made an item on the screen then
    bool listed = false;       // in sortEntries_ (the last walk's order)
    uint32_t seenVersion = 0;  // its render version then
    uint32_t seenWalk = 0;     // the walk that looked at it last (0: none)
    uint32_t madeWalk = 0;     // the walk that last made its item
  };
  struct Keys {
    uint64_t outer, inner;
  };
  // Where a node's object ended up, for its children.
  struct Placed {
    Affine w;
    float rotation;
    Vec3 scale;
    Group group;
  };
  static constexpr uint32_t kNoParent = 0xffffffffu;

  Camera* FindCamera();
  Kind Classify(const Component& component);
  void RebuildNodes();
  // Adds the node of `object` and its subtree; `old`: its node in the last list (kNoParent: none).
  bool AddNode(const SceneObject& object, uint32_t parent, uint32_t old);
  void CopySubtree(uint32_t old, uint32_t parent);
  // The node among the last list's siblings [first, end) (a chain through `end`) whose object is
  // `object`, looked for from `cursor` on and then from `first`; kNoParent when there is none.
  uint32_t FindOld(const SceneObject& object, uint32_t first, uint32_t end, uint32_t& cursor) const;
  static const uint32_t* VersionOf(const Component& component, Kind kind);
  // Places every active node and makes the items of what changed; `remake`: every item anew.
  void Walk(bool remake);
  static void Place(const SceneObject& object, const Placed& parent, Placed& out);
  // Makes part `p`'s item and keys (in items_[p], keys_[p]); false when there is nothing to draw or
  // it is off the screen.
  bool MakeItem(uint32_t p, const Placed& at, const Group& group);
  void SortEntries();
  Vec2 ToScreen(float worldX, float worldY) const;
  bool OnScreen(const DrawItem& item) const;

  Scene& scene_;
  View view_;
  bool viewValid_ = false;               // view_ is the view of the last walk
  uint32_t walk_ = 0;                    // counts the walks; marks of 0 mean never
  std::vector<DrawItem> items_;          // by part
  std::vector<Keys> keys_;               // by part
  std::vector<SortEntry> sortEntries_;   // the last walk's drawn parts, sorted
  std::vector<uint32_t> newcomers_;      // parts drawn in this walk that were not listed
  std::vector<uint32_t> listedSources_;  // the part drawn at each place of the world list
  std::vector<DrawItem> drawList_;
  size_t worldCount_ = 0;
  Color clearColor_ = Color::Black();
  // Kind by dynamic type, open addressing on the type_info address (a power-of-two table).
  struct KindSlot {
    const std::type_info* type = nullptr;
    Kind kind = Kind::Other;
  };
  std::vector<KindSlot> kinds_;
  size_t kindCount_ = 0;
  std::vector<Node> nodes_;
  std::vector<Part> parts_;
  std::vector<Placed> placed_;
  std::vector<uint8_t> moved_;  // by node, for its children
  // The list before the rebuild under way, and where each of its parts went (kNoParent: gone).
  std::vector<Node> oldNodes_;
  std::vector<Part> oldParts_;
  std::vector<Placed> oldPlaced_;
  std::vector<DrawItem> oldItems_;
  std::vector<Keys> oldKeys_;
  std::vector<uint32_t> partMoves_;
  uint64_t shapeClockAtRebuild_ = 0;
  bool rekey_ = false;  // the first walk after a rebuild: part indices in kept keys are renumbered
  uint64_t nodesVersion_ = ~uint64_t{0};
  uint32_t nodesGeneration_ = 0;
  // The main camera found last frame and the scene state it was found in.
  Ref<Camera> camera_;
  uint64_t cameraVersion_ = ~uint64_t{0};
  struct Provider {
    int id;
    OverlayProvider fn;
  };
  std::vector<Provider> providers_;
  std::vector<Provider> addedProviders_;
  int nextProviderId_ = 1;
  bool runningProviders_ = false;
  uint32_t kindsGeneration_ = 0;
};

}  // namespace engine
