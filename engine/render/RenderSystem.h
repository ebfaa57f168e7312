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
// - A provider appends to the vector it is given and must not keep it; it runs inside BuildDrawList.
//   Text views it emits must stay valid until the frame's EndFrame.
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
  // components added) or the overlay root classes change.
  struct Node {
    const SceneObject* object;
    uint32_t parent;  // index of the parent's node, or kNoParent
    uint32_t end;     // one past the last node of its subtree
    uint32_t firstPart;
    uint32_t partCount;
  };
  struct Part {
    const Component* component;
    Kind kind;
  };
  // Where a node's object ended up this frame, for its children.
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
  bool AddNode(const SceneObject& object, uint32_t parent);
  void PlaceAndEmit(const Node& node, const Placed& parent, Placed& out);
  // The next world item, made at the end of worldItems_; Emit gives it its sort entry.
  DrawItem& NewItem();
  void Emit(int32_t layer, int32_t order, float y, const Group& group);
  void SortEntries();
  Vec2 ToScreen(float worldX, float worldY) const;
  bool OnScreen(const DrawItem& item) const;

  Scene& scene_;
  View view_;
  std::vector<DrawItem> worldItems_;
  std::vector<SortEntry> sortEntries_;
  std::vector<SortEntry> sortScratch_;
  std::vector<uint32_t> lastOrder_;  // last frame's sorted entries, by item index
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
