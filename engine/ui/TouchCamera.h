#pragma once
// Moves the main camera with the gestures of the TouchInputController on the same object: drag pans
// (the world point under the finger stays under it), release keeps the motion going and slows it
// down (momentum), pinch zooms, a tap picks the 2D collider under it, the wheel pans (desktop).
// The coast ends at once when a finger goes down on the world, and while the input's veto holds (the
// camera stays where it is under a popup).
//
// Boundary: the camera's centre is kept within [boundaryMin, boundaryMax] (world units, per axis).
// An axis whose minimum equals its maximum does not move at all: a boundary with a single horizontal
// value scrolls vertically only. Changing the boundary takes effect with ResetCameraBoundaries().
//
// Zoom: the camera's orthographic size is kept within [camZoomMin, camZoomMax], every frame and at
// once when a limit is set; a pinch scales it within them. With equal limits pinching never changes
// the size.
//
// Tap picking: the tap's screen point through the camera gives a world point; the front-most enabled
// collider there (Physics2D::Raycast) is announced with `onPickItem2D`. A tap on nothing announces
// nothing.
//
// Content fields (JSON): "camZoomMin", "camZoomMax" (default 1 and 100), "boundaryMin",
// "boundaryMax" ([x, y], default ±1000), "momentum" (default true), "momentumDamping" (per second;
// default 4: the speed falls to a tenth in about 0.6 s), "wheelSpeed" (world units per wheel notch,
// default 0.5).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Camera;
class Collider2D;
class TouchInputController;

class TouchCamera : public Component {
  ENGINE_REFLECT(TouchCamera)

 public:
  void OnActivated() override;
  void OnDeactivated() override;
  void OnFrame() override;

  float CamZoomMin() const { return camZoomMin; }
  void SetCamZoomMin(float size);
  float CamZoomMax() const { return camZoomMax; }
  void SetCamZoomMax(float size);
  Vec2 BoundaryMin() const { return boundaryMin; }
  void SetBoundaryMin(Vec2 v) { boundaryMin = v; }
  Vec2 BoundaryMax() const { return boundaryMax; }
  void SetBoundaryMax(Vec2 v) { boundaryMax = v; }
  // Applies the boundary now: stops any momentum and puts the camera back inside.
  void ResetCameraBoundaries();

  bool IsDragging() const { return dragging_; }
  Vec2 Velocity() const { return velocity_; }  // world units per second (momentum)
  void StopMomentum() { velocity_ = {}; }

  // The camera's centre as the boundary allows it.
  Vec2 ClampToBoundary(Vec2 position) const;

  UiEvent<Collider2D*> onPickItem2D;

 private:
  Camera* Cam() const;
  float WorldPerPixel() const;
  void MoveTo(Vec2 position);
  void CameraChanged();
  void ClampZoom();
  void DragStart(Vec2 start);
  void DragUpdate(Vec2 start, Vec2 now);
  void DragStop();
  void PinchStart();
  void PinchUpdate(float distance, float startDistance);
  void Tap(Vec2 screen);
  void Scroll(Vec2 wheel);

  float camZoomMin = 1.0f;
  float camZoomMax = 100.0f;
  Vec2 boundaryMin{-1000.0f, -1000.0f};
  Vec2 boundaryMax{1000.0f, 1000.0f};
  bool momentum = true;
  float momentumDamping = 4.0f;
  float wheelSpeed = 0.5f;

  std::vector<Connection> connections_;
  Ref<TouchInputController> input_;
  bool dragging_ = false;
  Vec2 dragStartCamera_;
  Vec2 velocity_;
  Vec2 lastDragPosition_;
  double clock_ = 0.0;  // real time seen by this component
  double lastMoveTime_ = 0.0;
  float pinchStartSize_ = 0.0f;
};

}  // namespace engine
