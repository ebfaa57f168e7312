/*
 * Flattens the objects under a canvas into an ordered list of elements, which hit tests and
 * drawing then read. UpdateLayout starts a Frame for the root, and Visit derives each child's
 * Frame from its parent's, so matrix, tint, clip and raycast blocking accumulate on the way down.
 * Layout stays in canvas units; EmitGraphics multiplies by the scale factor to reach screen
 * pixels. Drawing walks the list forwards and raycasts walk it backwards, so what is painted last
 * is hit first. Raycast and RaycastAll do not lay out, so callers run LayoutIfChanged before them;
 * BuildDrawList does it itself.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_COMPONENT(engine::Canvas, void) {
  using engine::Canvas;
  t.Field("referenceResolution", &Canvas::referenceResolution)
      .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .Field("expand", &Canvas::expand)
      .Field("sortingOrder", &Canvas::sortingOrder);
}

namespace engine {

namespace {
float textScale_ = 1.0f;
}  // namespace

float Canvas::TextScale() { return textScale_; }
// NaN, infinity, zero and negative scales all fall back to 1, so font sizes stay finite and
// positive.
void Canvas::SetTextScale(float scale) { textScale_ = std::isfinite(scale) && scale > 0.0f ? scale : 1.0f; }

float Canvas::FittedFontSize(std::string_view text, float authoredPx, bool bold, float wrapWidthPx, Vec2 box) {
  const float wanted = authoredPx * textScale_;
  // A scale of 1 or less cannot overflow more than the authored size did, so nothing is measured
  // and the shrunken size is returned as it is.
  if (wanted <= authoredPx || text.empty()) return wanted;
  Renderer& renderer = Renderer::Current();
  // One line is held to the box's width and height; a wrapped block (whose lines may break anew at
  // each size, hence a few rounds) to its height.
  float fit = wanted;
  for (int round = 0; round < 3 && fit > authoredPx; ++round) {
    const Vec2 size = renderer.MeasureText(text, fit, bold, wrapWidthPx);
    float next = fit;
    // For example, 40 px authored at scale 1.5 asks for 60; if the line measures 300 px in a 240
    // px box, next is 60 * 240 / 300 = 48. The next round measures at 48 and stops if that fits.
    if (wrapWidthPx <= 0.0f && size.x > box.x && size.x > 0.0f) next = std::min(next, fit * box.x / size.x);
    if (size.y > box.y && size.y > 0.0f) next = std::min(next, fit * box.y / size.y);
    if (next >= fit) break;
    fit = std::floor(next);
  }
  // The authored size wins even when it overflows the box, and also when rounding down went just
  // below it: 40.5 authored with a fit of 40 gives 40.5.
  return std::max(authoredPx, fit);
}
namespace {

Color Multiply(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }

// A button makes its object a target whatever its state, while a RaycastTarget component must be
// enabled and an image must have its own flag set.
bool IsRaycastTarget(const UiParts& parts) {
  if (parts.button) return true;
  if (parts.raycastTarget && parts.raycastTarget->Enabled()) return true;
  for (const Image* image : parts.graphicImages)
    if (image && image->RaycastTarget()) return true;
  return false;
}

}  // namespace

void Canvas::OnCreated() {
  // UpdateLayout gives up with an empty element list when the root has no RectTransform, so one is
  // ensured here.
  if (!RectTransform::Of(Object())) Object()->AddComponent<RectTransform>();
}

void Canvas::OnActivated() {
  // Placed at once, so UI objects positioned through their scene objects before the first layout
  // pass already convert world positions with the right camera.
  SyncToCamera();
  if (Scene* scene = GetScene()) scene->System<EventSystem>().AddCanvas(this);
}

void Canvas::OnDeactivated() {
  if (Scene* scene = GetScene()) scene->System<EventSystem>().RemoveCanvas(this);
}

// Needs no LayoutChanged: the order does not affect this canvas's elements, and the event system
// sorts its canvases again before each layout and each draw.
void Canvas::SetSortingOrder(int order) { sortingOrder = order; }

void Canvas::SetReferenceResolution(Vec2 r) {
  // Compared before the assignment, so setting the same value again does not cost a layout pass.
  if (r != referenceResolution) SceneObject::LayoutChanged();
  referenceResolution = r;
}

void Canvas::SetExpand(bool e) {
  if (e != expand) SceneObject::LayoutChanged();
  expand = e;
}

void Canvas::SetMatchWidthOrHeight(float m) {
  if (m != matchWidthOrHeight) SceneObject::LayoutChanged();
  matchWidthOrHeight = m;
}

RectTransform* Canvas::RootRect() const { return RectTransform::Of(Object()); }

float Canvas::ScaleFactor() const {
  const float w = static_cast<float>(Screen::Width());
  const float h = static_cast<float>(Screen::Height());
  // CanvasSize and ScreenToCanvas divide by this factor, so an empty screen or reference yields 1
  // instead of zero or infinity.
  if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || w <= 0.0f || h <= 0.0f) return 1.0f;
  const float byWidth = w / referenceResolution.x;
  const float byHeight = h / referenceResolution.y;
  // A 1536 x 2048 screen against 1080 x 1920 has ratios of about 1.42 and 1.07; the smaller one
  // makes the canvas 1440 x 1920 units.
  if (expand) return std::min(byWidth, byHeight);
  if (matchWidthOrHeight <= 0.0f) return byWidth;
  if (matchWidthOrHeight >= 1.0f) return byHeight;
  // Blend in log space, so that halving one ratio and doubling the other cancel out.
  const float lw = std::log2(byWidth), lh = std::log2(byHeight);
  // With ratios 2 and 0.5 and a match of 0.5, the logs are 1 and -1, their middle is 0 and the
  // factor is 1; a plain average would give 1.25.
  return std::exp2(lw + (lh - lw) * matchWidthOrHeight);
}

Vec2 Canvas::CanvasSize() const {
  const float s = ScaleFactor();
  return {static_cast<float>(Screen::Width()) / s, static_cast<float>(Screen::Height()) / s};
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const { return screen / ScaleFactor(); }

Vec3 Canvas::CanvasToWorld(Vec2 p) const {
  if (const Camera* cam = Camera::Main()) return cam->ScreenToWorld(CanvasToScreen(p));
  return {p.x, p.y, 0.0f};
}

Vec2 Canvas::WorldToCanvas(Vec3 world) const {
  if (const Camera* cam = Camera::Main()) return ScreenToCanvas(cam->WorldToScreen(world));
  return world.XY();
}

void Canvas::SyncToCamera() {
  SceneObject* o = Object();
  const Camera* camera = Camera::Main();
  // The layout asks every frame; a root canvas whose camera, screen and scaling are as they were when
  // it was last placed, and that nothing moved since, is where it belongs.
  SyncKey key;
  // Only a root canvas can take the shortcut: the key holds nothing about a parent's transform, so
  // a parented canvas is placed anew on each call.
  if (!o->Parent()) {
    key.camera = camera;
    if (camera) {
      key.cameraPosition = camera->Object()->Position();
      key.orthographicSize = camera->OrthographicSize();
    }
    key.screenWidth = Screen::Width();
    key.screenHeight = Screen::Height();
    key.referenceResolution = referenceResolution;
    key.matchWidthOrHeight = matchWidthOrHeight;
    key.expand = expand;
    key.rect = RootRect();
    key.pivot = key.rect ? key.rect->Pivot() : Vec2{0.5f, 0.5f};
    key.localPosition = o->LocalPosition();
    key.localScale = o->LocalScale();
    if (synced_ && key == syncedKey_) return;
  }
  const RectTransform* rt = RootRect();
  const Vec2 size = CanvasSize();
  const Vec2 pivot = rt ? rt->Pivot() : Vec2{0.5f, 0.5f};
  const Vec2 pivotCanvas{size.x * pivot.x, size.y * pivot.y};
  float k = 1.0f;  // world units per canvas unit
  Vec3 position{pivotCanvas.x, pivotCanvas.y, o->Position().z};
  if (const Camera* cam = Camera::Main(); cam && Screen::Height() > 0) {
    // The camera shows twice its orthographic size over the screen's height, which gives world
    // units per pixel; the scale factor turns that into units per canvas unit. Size 5 on a 1920 px
    // high screen at factor 1 gives 10 / 1920, about 0.0052.
    k = ScaleFactor() * 2.0f * cam->OrthographicSize() / static_cast<float>(Screen::Height());
    const Vec3 w = CanvasToWorld(pivotCanvas);
    position = {w.x, w.y, position.z};
  }
  if (o->Position() != position) o->SetPosition(position);
  const Vec3 ps = o->Parent() ? o->Parent()->LossyScale() : Vec3::One();
  // Dividing by the parent's scale makes the resulting world scale k: under a parent scaled by 2,
  // k = 0.01 is stored as 0.005. A parent scale of zero cannot be divided out, so k is used
  // directly.
  const Vec3 scale{ps.x != 0.0f ? k / ps.x : k, ps.y != 0.0f ? k / ps.y : k, o->LocalScale().z};
  if (o->LocalScale() != scale) o->SetLocalScale(scale);
  synced_ = !o->Parent();
  // The key must hold the transform after the writes above. With the values read before them, a
  // canvas that had just moved would not match on the next call.
  key.localPosition = o->LocalPosition();
  key.localScale = o->LocalScale();
  syncedKey_ = key;
}

// --- layout --------------------------------------------------------------------------------------

void Canvas::LayoutIfChanged() {
  // Elements are in canvas units and do not depend on the camera, so when only the camera moved it
  // is enough to place the canvas again.
  if (laidOutVersion_ == SceneObject::LayoutVersion()) {
    SyncToCamera();
    return;
  }
  UpdateLayout();
}

void Canvas::UpdateLayout() {
  // Sampled before the walk, so that the comparison at the end can see changes the pass makes
  // itself.
  const uint64_t before = SceneObject::LayoutVersion();
  elements_.clear();
  // The root's frame comes from the canvas size and pivot, not from this object's own transform,
  // so unlike the children in Visit it is not watched for everything.
  Object()->WatchLayout(SceneObject::LayoutWatch::Structure);
  RectTransform* rt = RootRect();
  if (!rt) {
    // The empty list counts as laid out, so the attempt is not repeated until something changes.
    laidOutVersion_ = before;
    return;
  }
  SyncToCamera();
  const UiParts& parts = rt->Parts();
  Frame f;
  f.size = CanvasSize();
  f.pivot = rt->pivot;
  // Local coordinates start at the pivot. On a 1080 x 1920 canvas with a centred pivot the matrix
  // moves by (540, 960) and localRect starts at (-540, -960), so the rectangle covers the canvas
  // from its origin.
  f.matrix = Affine2D::Translation({f.size.x * f.pivot.x, f.size.y * f.pivot.y});
  f.tint = Color::White();
  if (parts.canvasGroup) {
    f.tint.a *= parts.canvasGroup->Alpha();
    f.blocksRaycasts = parts.canvasGroup->BlocksRaycasts();
  }
  CanvasElement e;
  e.rect = rt;
  e.SetMatrix(f.matrix);
  e.localRect = {-f.size.x * f.pivot.x, -f.size.y * f.pivot.y, f.size.x, f.size.y};
  e.tint = f.tint;
  e.raycastTarget = f.blocksRaycasts && IsRaycastTarget(parts);
  elements_.push_back(e);
  // Set after the root's element is stored, so a mask clips what is below it but not its own
  // graphics. Visit keeps the same order.
  if (parts.rectMask) {
    f.clip = f.matrix.Bounds(e.localRect);
    f.clipped = true;
  }
  // The group places the children, so it has to run before VisitChildren reads their positions.
  if (parts.layoutGroup) parts.layoutGroup->Arrange(*Object(), f.size);
  VisitChildren(*Object(), f);
  // A pass that moved the version wrote something it reads (a fitted size, a placed child, a scene
  // position): the next one may differ, so it is not skipped.
  laidOutVersion_ = SceneObject::LayoutVersion() == before ? before : ~uint64_t{0};
}

void Canvas::VisitChildren(SceneObject& object, const Frame& frame) {
  // Layout calls no game code, so the child list cannot change under this walk.
  for (size_t i = 0; i < object.ChildCount(); ++i) Visit(*object.Child(i), frame);
}

void Canvas::Visit(SceneObject& o, const Frame& parent) {
  // Watched before the active check, so that switching on an object skipped here still triggers a
  // pass.
  o.WatchLayout(SceneObject::LayoutWatch::All);
  if (!o.ActiveSelf()) return;
  RectTransform* rt = RectTransform::Of(&o);
  if (!rt) {
    // A plain node passes its local transform on; it has no rectangle of its own.
    Frame f = parent;
    f.matrix = parent.matrix.Then(o.LocalPosition().XY(), o.LocalRotation(), o.LocalScale().XY());
    // With no size to stretch over, the anchors of children have zero span and their sizeDelta
    // alone is their size. Tint, clip and raycast blocking still pass through.
    f.size = {};
    f.pivot = {0.5f, 0.5f};
    VisitChildren(o, f);
    return;
  }
  const UiParts& parts = rt->Parts();
  // Has to come before anchoredPosition is read and before WriteScenePosition overwrites the scene
  // position, or a move made through the scene object would be lost.
  rt->AbsorbSceneMove();

  // In a parent 1080 wide, anchors 0 and 1 span 1080, and a sizeDelta of -40 gives a width of
  // 1040. Equal anchors span nothing, leaving sizeDelta as the size.
  const Vec2 span{parent.size.x * (rt->anchorMax.x - rt->anchorMin.x),
                  parent.size.y * (rt->anchorMax.y - rt->anchorMin.y)};
  Vec2 size = span + rt->sizeDelta;
  // A fitter without a layout group on the same object has no effect.
  if (parts.fitter && parts.layoutGroup) {
    // Width first: a grid's row count follows its width.
    if (parts.fitter->HorizontalFit() == FitMode::PreferredSize) {
      size.x = parts.layoutGroup->PreferredSize(o, size, 0);
      // Stored relative to the span, so the next pass arrives at the same width: a preferred 600
      // over a span of 1080 is written as -480.
      RectTransform::Put(rt->sizeDelta, {size.x - span.x, rt->sizeDelta.y});
    }
    if (parts.fitter->VerticalFit() == FitMode::PreferredSize) {
      size.y = parts.layoutGroup->PreferredSize(o, size, 1);
      RectTransform::Put(rt->sizeDelta, {rt->sizeDelta.x, size.y - span.y});
    }
  }
  const Vec2 local = RectTransform::PivotPositionIn(parent.size, parent.pivot, rt->anchorMin, rt->anchorMax, rt->pivot,
                                                    rt->anchoredPosition);
  rt->WriteScenePosition(local);

  Frame f = parent;
  f.matrix = parent.matrix.Then(local, o.LocalRotation(), o.LocalScale().XY());
  f.size = size;
  f.pivot = rt->pivot;
  if (parts.canvasGroup) {
    f.tint.a *= parts.canvasGroup->Alpha();
    // Blocking can only be switched off on the way down; a nested group that blocks raycasts does
    // not restore it under one that does not.
    if (!parts.canvasGroup->BlocksRaycasts()) f.blocksRaycasts = false;
  }
  // The tint goes into the frame, so a button's state colours its labels and icons below as well
  // as its own graphics.
  if (parts.button) f.tint = Multiply(f.tint, parts.button->Tint());

  CanvasElement e;
  e.rect = rt;
  e.SetMatrix(f.matrix);
  e.localRect = {-size.x * rt->pivot.x, -size.y * rt->pivot.y, size.x, size.y};
  // Taken from the parent's frame, because a mask on this object applies only to its descendants.
  e.clip = parent.clip;
  e.clipped = parent.clipped;
  e.tint = f.tint;
  e.raycastTarget = f.blocksRaycasts && IsRaycastTarget(parts);
  elements_.push_back(e);

  if (parts.rectMask) {
    const Rect bounds = f.matrix.Bounds(e.localRect);
    // Nested masks narrow each other. Masks that do not overlap leave an empty clip, which
    // ClipHolds rejects and EmitGraphics skips.
    f.clip = f.clipped ? IntersectRects(f.clip, bounds) : bounds;
    f.clipped = true;
  }
  if (parts.layoutGroup) parts.layoutGroup->Arrange(o, size);
  VisitChildren(o, f);
}

// --- hit tests -------------------------------------------------------------------------------------

bool Canvas::HitsElement(const CanvasElement& e, Vec2 p) const {
  if (!e.raycastTarget || !ClipHolds(e, p)) return false;
  Vec2 local;
  // Testing in the element's own space keeps hits exact for rotated and scaled rectangles. A
  // matrix that InverseApply cannot invert counts as a miss.
  return e.matrix.InverseApply(p, local) && e.localRect.Contains(local);
}

// Appends without clearing, which lets EventSystem::RaycastAll gather the hits of several canvases
// in one list.
void Canvas::RaycastAll(Vec2 screen, std::vector<SceneObject*>& hits) const {
  const Vec2 p = ScreenToCanvas(screen);
  for (size_t i = elements_.size(); i-- > 0;)
    if (HitsElement(elements_[i], p)) hits.push_back(elements_[i].rect->Object());
}

SceneObject* Canvas::Raycast(Vec2 screen) const {
  const Vec2 p = ScreenToCanvas(screen);
  for (size_t i = elements_.size(); i-- > 0;)
    if (HitsElement(elements_[i], p)) return elements_[i].rect->Object();
  return nullptr;
}

// --- drawing ---------------------------------------------------------------------------------------

void Canvas::BuildDrawList(std::vector<DrawItem>& out) {
  LayoutIfChanged();
  const float s = ScaleFactor();
  for (const CanvasElement& e : elements_) EmitGraphics(e, s, out);
}

void Canvas::EmitGraphics(const CanvasElement& e, float s, std::vector<DrawItem>& out) const {
  const UiParts& parts = e.rect->Parts();
  const auto& graphics = parts.graphics;
  if (graphics.empty()) return;
  Rect clip;
  if (e.clipped) {
    // Without this early return, an empty clip would still produce items for each graphic.
    if (e.clip.width <= 0.0f || e.clip.height <= 0.0f) return;  // clipped away entirely
    clip = {e.clip.x * s, e.clip.y * s, e.clip.width * s, e.clip.height * s};
  }
  const float sx = e.scaleX, sy = e.scaleY;
  for (size_t gi = 0; gi < graphics.size(); ++gi) {
    Component* g = graphics[gi];
    DrawItem item;
    item.clipped = e.clipped;
    item.clipRect = clip;
    item.rotation = e.rotation;
    item.flipX = e.mirrored;
    item.source = g->Id();
    Rect r = e.localRect;
    // graphicImages runs parallel to graphics; a null entry means the component at that index is a
    // Text, which is what the static_cast below relies on.
    if (Image* image = parts.graphicImages[gi]) {
      item.kind = DrawKind::Sprite;
      item.sprite = image->GetSprite();
      item.color = Multiply(image->GetColor(), e.tint);
      item.fillMethod = image->Fill();
      item.fillAmount = image->FillAmount();
      const Sprite* sprite = item.sprite;
      if (image->PreserveAspect() && sprite && sprite->PixelSize().x > 0 && sprite->PixelSize().y > 0 && r.width > 0 &&
          r.height > 0) {
        // Largest box of the sprite's proportions inside the rectangle, centred in it.
        const float aspect = sprite->PixelSize().x / sprite->PixelSize().y;
        const Vec2 c = r.Center();
        float w = r.width, h = r.height;
        // A square sprite in a 200 x 100 rectangle: 2 > 1, so the width drops to 100 and the box
        // sits 50 units in from each side.
        if (w / h > aspect)
          w = h * aspect;
        else
          h = w / aspect;
        r = {c.x - w / 2, c.y - h / 2, w, h};
      }
    } else {
      const auto* text = static_cast<const Text*>(g);
      if (text->GetText().empty()) continue;
      item.kind = DrawKind::Text;
      item.text = text->GetText();
      item.color = Multiply(text->GetColor(), e.tint);
      // Height scale sets the glyph size, while widths such as the wrap width use the horizontal
      // scale.
      item.fontSize = text->FontSize() * sy * s;
      // The box and the wrap width are passed in screen pixels, like the font size, so the
      // measurements can be compared directly.
      if (textScale_ != 1.0f)
        item.fontSize = FittedFontSize(item.text, item.fontSize, text->Bold(), text->WrapWidth() * sx * s,
                                       {r.width * sx * s, r.height * sy * s});
      item.outlineWidth = text->OutlineWidth() * sy * s;
      item.outlineColor = text->OutlineColor();
      item.outlineColor.a *= e.tint.a;
      item.align = text->Align();
      item.verticalAlign = text->VerticalAlign();
      item.bold = text->Bold();
      item.wrapWidth = text->WrapWidth() * sx * s;
    }
    // Tested after tinting, so a group faded to zero emits nothing. Hit tests ignore the tint, so
    // its objects can still receive the pointer.
    if (item.color.a <= 0.0f) continue;
    // Rotation turns about the rectangle's centre, which the matrix has already placed.
    const Vec2 centre = e.matrix.Apply(r.Center()) * s;
    const float w = r.width * sx * s, h = r.height * sy * s;
    // The box is left unturned; item.rotation and the centred pivot carry the rotation separately.
    item.rect = {centre.x - w / 2, centre.y - h / 2, w, h};
    item.pivot = {0.5f, 0.5f};
    out.push_back(item);
  }
}

}  // namespace engine
