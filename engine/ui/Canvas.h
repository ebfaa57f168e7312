#pragma once
// The root of a UI: a screen-space overlay drawn after the world, on the object "Canvas".
//
// Scaling: canvas units are reference pixels. The scale factor (screen pixels per canvas unit) blends
// the width and height ratios of the screen to `referenceResolution` by `matchWidthOrHeight`
// (0 = match width, the game's setting: factor = screen width ÷ 1080, so the canvas is always 1080
// units wide and screen height ÷ factor tall). The canvas's origin is the screen's lower-left corner.
//
// Content fields (JSON):
//   "referenceResolution"  [w, h]   default [1080, 1920]
//   "matchWidthOrHeight"   number   0..1, default 0
//   "expand"               bool     default false; when true the factor is the smaller of the width
//                                   and height ratios (matchWidthOrHeight is then not used), so the
//                                   whole reference rectangle always fits: a screen narrower than it
//                                   matches width (1080 units wide, taller), a wider one (a tablet,
//                                   a squarish window) matches height (1920 units tall, wider), and no
//                                   panel made for the reference is cut off at the top or bottom
//   "sortingOrder"         integer  canvases with a higher order are drawn above and hit first;
//                                   equal orders: the one activated later is on top
//
// Layout pass (UpdateLayout): walks the active hierarchy in pre-order, applies ContentSizeFitters and
// layout groups, writes each object's pivot into its local position (see RectTransform.h), syncs the
// Canvas object's own transform with the main camera, and records the drawing/hit-test order. It
// allocates nothing once its element list has grown to the hierarchy's size.
//
// When it runs: at the start of every frame (the event system's early hook, before any game code)
// and again before drawing, but only when something the pass reads changed since the last one
// (LayoutIfChanged): every object it walks is watched (SceneObject::LayoutWatch) — transform, active
// flag, children, components — and so are the fields of the UI components that feed it (rect
// transforms, layout groups, size fitters, layout elements, canvas groups, button tints, raycast
// flags, the screen size and this canvas's scaling). A pass that itself changed something it reads
// (a size fitted, a position written) runs once more the next time, so what game code reads is what a
// pass every frame would leave. Force… runs it now.
//
// Ordering and invalidation: Elements() and the draw list reflect the last pass only; both hold raw
// pointers that any change of the hierarchy invalidates.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/render/DrawItem.h"
#include "engine/ui/CanvasElement.h"

namespace engine {

class RectTransform;
class SceneObject;

class Canvas : public Component {
  ENGINE_REFLECT(Canvas)

 public:
  void OnCreated() override;
  void OnActivated() override;
  void OnDeactivated() override;

  Vec2 ReferenceResolution() const { return referenceResolution; }
  void SetReferenceResolution(Vec2 r);
  float MatchWidthOrHeight() const { return matchWidthOrHeight; }
  bool Expand() const { return expand; }
  void SetExpand(bool e);
  void SetMatchWidthOrHeight(float m);
  int SortingOrder() const { return sortingOrder; }
  void SetSortingOrder(int order);

  // Screen pixels per canvas unit, and the canvas size in canvas units (from the current screen).
  float ScaleFactor() const;
  Vec2 CanvasSize() const;
  Vec2 CanvasToScreen(Vec2 p) const { return p * ScaleFactor(); }
  Vec2 ScreenToCanvas(Vec2 s) const;
  // Through the main camera (without one, world units are canvas units).
  Vec3 CanvasToWorld(Vec2 p) const;
  Vec2 WorldToCanvas(Vec3 world) const;

  // Places the Canvas object so that its children's scene positions are their world positions. Runs
  // on activation, in every layout pass, after the touch camera moves or zooms, and in
  // RectTransform::SetWorldPosition; a camera moved by other code is caught up by the next of these.
  void SyncToCamera();

  // A layout pass now. LayoutIfChanged places the canvas on the camera and runs the pass only when
  // something it reads changed since the last one (or the last one changed what it reads itself).
  void UpdateLayout();
  void ForceUpdateLayout() { UpdateLayout(); }
  void LayoutIfChanged();

  const std::vector<CanvasElement>& Elements() const { return elements_; }
  // Objects under `screen` from the last layout pass, topmost first: raycast targets that are active,
  // inside every clip rectangle above them and not under a CanvasGroup that blocks no raycasts.
  void RaycastAll(Vec2 screen, std::vector<SceneObject*>& hits) const;
  SceneObject* Raycast(Vec2 screen) const;
  // Lays out if anything changed (LayoutIfChanged), then appends this canvas's quads and texts to `out` in drawing
  // order (screen pixels; images fill their rectangles, texts are laid out in theirs). Text items view the labels'
  // strings: valid until a label changes.
  void BuildDrawList(std::vector<DrawItem>& out);

  // The RectTransform of the Canvas object (added on creation when the content has none).
  RectTransform* RootRect() const;

  // The size of every canvas text relative to its authored fontSize (1 = as authored; a larger-text
  // setting raises it). A grown label never spills out of its rectangle where the authored size did
  // not: it grows only as far as its rectangle holds it (one line: its width; wrapped: its height),
  // and never below the authored size. Process-wide, read when the draw list is built.
  static float TextScale();
  static void SetTextScale(float scale);
  // The font size (screen px) a label of `authoredPx` is drawn at in a rectangle of `box` screen px.
  static float FittedFontSize(std::string_view text, float authoredPx, bool bold, float wrapWidthPx, Vec2 box);

 private:
  struct Frame {
    Affine2D matrix;
    Vec2 size;
    Vec2 pivot;
    Rect clip;
    bool clipped = false;
    Color tint;
    bool blocksRaycasts = true;
  };
  void Visit(SceneObject& object, const Frame& parent);
  void VisitChildren(SceneObject& object, const Frame& frame);
  bool HitsElement(const CanvasElement& e, Vec2 canvasPoint) const;
  void EmitGraphics(const CanvasElement& e, float scaleFactor, std::vector<DrawItem>& out) const;

  Vec2 referenceResolution{1080.0f, 1920.0f};
  float matchWidthOrHeight = 0.0f;
  bool expand = false;
  int sortingOrder = 0;

  // What SyncToCamera placed a root canvas for, and where it left it.
  struct SyncKey {
    const void* camera = nullptr;
    Vec3 cameraPosition;
    float orthographicSize = 0.0f;
    int screenWidth = 0;
    int screenHeight = 0;
    Vec2 referenceResolution;
    float matchWidthOrHeight = 0.0f;
    bool expand = false;
    const RectTransform* rect = nullptr;
    Vec2 pivot;
    Vec3 localPosition;
    Vec3 localScale;
    bool operator==(const SyncKey&) const = default;
  };
  SyncKey syncedKey_;
  bool synced_ = false;

  std::vector<CanvasElement> elements_;
  uint64_t laidOutVersion_ = ~uint64_t{0};  // SceneObject::LayoutVersion() the elements are of
};

}  // namespace engine
