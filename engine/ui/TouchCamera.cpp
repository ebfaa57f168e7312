/*
 * Listeners bound in OnActivated turn gesture events into camera movement, and OnFrame coasts on
 * the velocity_ that the last drag left. Drag, coast and wheel all move through MoveTo, which
 * clamps the position and resyncs the UI canvases when the camera really moved; a pinch sets the
 * size and then passes it through ClampZoom. velocity_ is the state these paths share: a drag
 * measures it, while a new touch, a pinch, the wheel or a blocked input clears it. Motion is timed
 * on clock_, which advances only in OnFrame.
 */
#include "engine/ui/TouchCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/TouchInputController.h"

ENGINE_REGISTER_COMPONENT(engine::TouchCamera, void) {
  using engine::TouchCamera;
  t.Field("camZoomMin", &TouchCamera::camZoomMin)
      .Field("camZoomMax", &TouchCamera::camZoomMax)
      .Field("boundaryMin", &TouchCamera::boundaryMin)
      .Field("boundaryMax", &TouchCamera::boundaryMax)
      .Field("momentum", &TouchCamera::momentum)
      .Field("momentumDamping", &TouchCamera::momentumDamping)
      .Field("wheelSpeed", &TouchCamera::wheelSpeed);
}

namespace engine {
namespace {
// Motion older than this when the finger lifts means the finger had stopped: no momentum.
constexpr double kMomentumWindow = 0.1;
constexpr float kStopSpeed = 0.01f;
}  // namespace

Camera* TouchCamera::Cam() const { return Object()->GetComponent<Camera>(); }

// The orthographic size is half the visible height, so size 5 on a screen 1000 pixels high gives 2
// * 5 / 1000 = 0.01. A result of 0, without a camera or a screen, makes a drag hold its start
// position.
float TouchCamera::WorldPerPixel() const {
  const Camera* cam = Cam();
  if (!cam || Screen::Height() <= 0) return 0.0f;
  return 2.0f * cam->OrthographicSize() / static_cast<float>(Screen::Height());
}

void TouchCamera::OnActivated() {
  auto* input = Object()->GetComponent<TouchInputController>();
  input_ = input;
  if (!input) return;
  // Both components live on this object, so the lists outlive these connections.
  const HandleId me = Id();
  connections_.push_back(input->onFingerDown.AddListener([this](Vec2) { velocity_ = {}; }, me));
  connections_.push_back(input->onDragStart.AddListener([this](Vec2 s) { DragStart(s); }, me));
  connections_.push_back(input->onDragUpdate.AddListener([this](Vec2 s, Vec2 n, Vec2) { DragUpdate(s, n); }, me));
  connections_.push_back(input->onDragStop.AddListener([this](Vec2) { DragStop(); }, me));
  connections_.push_back(input->onPinchStart.AddListener([this](float) { PinchStart(); }, me));
  connections_.push_back(input->onPinchUpdate.AddListener([this](float d, float s) { PinchUpdate(d, s); }, me));
  connections_.push_back(input->onClick.AddListener([this](Vec2 p) { Tap(p); }, me));
  connections_.push_back(input->onScroll.AddListener([this](Vec2 w) { Scroll(w); }, me));
  connections_.push_back(input->onGestureCancelled.AddListener(
      [this] {
        dragging_ = false;
        velocity_ = {};
      },
      me));
}

void TouchCamera::OnDeactivated() {
  for (Connection& c : connections_) c.Disconnect();
  connections_.clear();
  dragging_ = false;
  velocity_ = {};
}

Vec2 TouchCamera::ClampToBoundary(Vec2 p) const {
  // Each axis is sorted first because std::clamp is undefined when its lower bound exceeds its
  // upper one.
  const float x0 = std::min(boundaryMin.x, boundaryMax.x), x1 = std::max(boundaryMin.x, boundaryMax.x);
  const float y0 = std::min(boundaryMin.y, boundaryMax.y), y1 = std::max(boundaryMin.y, boundaryMax.y);
  return {std::clamp(p.x, x0, x1), std::clamp(p.y, y0, y1)};
}

void TouchCamera::MoveTo(Vec2 position) {
  const Vec2 p = ClampToBoundary(position);
  const Vec3 current = Object()->Position();
  // Leaving early when the clamped position is the current one spares the canvases a needless
  // sync.
  if (current.x == p.x && current.y == p.y) return;
  Object()->SetPosition({p.x, p.y, current.z});
  CameraChanged();
}

void TouchCamera::CameraChanged() {
  // UI world positions read through the canvases' transforms: keep them with the camera.
  if (Scene* scene = GetScene()) scene->System<EventSystem>().SyncCanvasesToCamera();
}

void TouchCamera::ResetCameraBoundaries() {
  velocity_ = {};
  MoveTo(Object()->Position().XY());
  // A drag in progress computes positions from this point. If it stayed at x = 10 with a new
  // maximum of 4, the finger would have to travel 6 world units before the camera left the edge.
  if (dragging_) dragStartCamera_ = ClampToBoundary(dragStartCamera_);
}

void TouchCamera::ClampZoom() {
  Camera* cam = Cam();
  if (!cam) return;
  const float lo = std::min(camZoomMin, camZoomMax), hi = std::max(camZoomMin, camZoomMax);
  const float size = std::clamp(cam->OrthographicSize(), lo, hi);
  if (size == cam->OrthographicSize()) return;
  cam->SetOrthographicSize(size);
  CameraChanged();
}

void TouchCamera::SetCamZoomMin(float size) {
  camZoomMin = size;
  ClampZoom();
}

void TouchCamera::SetCamZoomMax(float size) {
  camZoomMax = size;
  ClampZoom();
}

void TouchCamera::DragStart(Vec2 start) {
  dragging_ = true;
  velocity_ = {};
  dragStartCamera_ = Object()->Position().XY();
  lastDragPosition_ = dragStartCamera_;
  lastMoveTime_ = clock_;
  (void)start;
}

void TouchCamera::DragUpdate(Vec2 start, Vec2 now) {
  if (!dragging_) DragStart(start);
  const float k = WorldPerPixel();
  // Computed from the drag's start rather than added up, so errors do not accumulate. The camera
  // moves against the finger: 100 pixels right at 0.01 units per pixel puts it 1 unit left of its
  // start.
  MoveTo(dragStartCamera_ - (now - start) * k);
  const Vec2 p = Object()->Position().XY();
  const double dt = clock_ - lastMoveTime_;
  const Scene* scene = GetScene();
  const double frame = scene ? scene->RealDeltaTime() : 0.0;
  // The first update usually arrives in the same frame as DragStart, when clock_ has not moved;
  // the frame's own duration then serves as the divisor.
  const double span = dt > 0.0 ? dt : frame;
  if (span > 0.0) {
    // Measured from the clamped position, so pushing against the boundary yields no speed on that
    // axis. A steady 4 units per second from rest gives 2, 3, then 3.5.
    const Vec2 measured = (p - lastDragPosition_) / static_cast<float>(span);
    // Smoothed, so one uneven frame does not decide the fling.
    velocity_ = velocity_ + (measured - velocity_) * 0.5f;
  }
  lastDragPosition_ = p;
  lastMoveTime_ = clock_;
}

void TouchCamera::DragStop() {
  dragging_ = false;
  if (!momentum || clock_ - lastMoveTime_ > kMomentumWindow) velocity_ = {};
}

void TouchCamera::PinchStart() {
  dragging_ = false;
  // The controller reports a drag's stop before the pinch's start, so speed kept by DragStop is
  // dropped here.
  velocity_ = {};
  if (const Camera* cam = Cam()) pinchStartSize_ = cam->OrthographicSize();
}

void TouchCamera::PinchUpdate(float distance, float startDistance) {
  Camera* cam = Cam();
  if (!cam || distance <= 0.0f || startDistance <= 0.0f) return;
  // Scaled from the size at the pinch's start: fingers spreading from 200 to 400 pixels turn size
  // 10 into 5, which zooms in.
  cam->SetOrthographicSize(pinchStartSize_ * startDistance / distance);
  ClampZoom();
  CameraChanged();
}

void TouchCamera::Tap(Vec2 screen) {
  const Camera* cam = Cam();
  if (!cam) return;
  const Vec3 world = cam->ScreenToWorld(screen);
  if (Collider2D* hit = Physics2D::Raycast(world.XY())) onPickItem2D.Invoke(hit);
}

void TouchCamera::Scroll(Vec2 wheel) {
  velocity_ = {};
  const Vec2 p = Object()->Position().XY();
  MoveTo({p.x + wheel.x * wheelSpeed, p.y + wheel.y * wheelSpeed});
}

void TouchCamera::OnFrame() {
  const Scene* scene = GetScene();
  const double dt = scene ? scene->RealDeltaTime() : 0.0;
  // Advanced before the early returns, since DragUpdate and DragStop need it during a drag too.
  clock_ += dt;
  ClampZoom();
  if (const TouchInputController* input = input_.Get(); input && input->InputBlocked()) velocity_ = {};
  if (dragging_ || dt <= 0.0) return;
  if (velocity_.x == 0.0f && velocity_.y == 0.0f) return;
  const Vec2 p = Object()->Position().XY();
  const Vec2 wanted = p + velocity_ * static_cast<float>(dt);
  MoveTo(wanted);
  // Each axis is compared on its own, so a diagonal coast that meets one edge goes on sliding
  // along it.
  const Vec2 reached = Object()->Position().XY();
  // Momentum dies against the boundary.
  if (reached.x != wanted.x) velocity_.x = 0.0f;
  if (reached.y != wanted.y) velocity_.y = 0.0f;
  // The exponential makes the slowdown independent of frame rate: with damping 4, one frame of 0.1
  // s or two of 0.05 s both leave about 67% of the speed. It would not reach zero by itself, hence
  // the cut at kStopSpeed.
  velocity_ = velocity_ * static_cast<float>(std::exp(-momentumDamping * dt));
  if (velocity_.Length() < kStopSpeed) velocity_ = {};
}

}  // namespace engine
