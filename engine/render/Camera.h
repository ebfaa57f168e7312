#pragma once
// An orthographic 2D camera: `orthographicSize` is half the visible height in world units; the
// visible width follows the screen's aspect. The main camera is the one on the object tagged
// "MainCamera" (else the first camera found); once found it stays the main camera while it is alive,
// active and tagged (Main() is asked several times a frame and does not search again each time).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace engine {

class Camera : public Component {
  ENGINE_REFLECT(Camera)

 public:
  static Camera* Main();

  float OrthographicSize() const { return orthographicSize; }
  void SetOrthographicSize(float s) { orthographicSize = s; }
  Color Background() const { return background; }
  void SetBackground(Color c) { background = c; }

  float Aspect() const;  // screen width ÷ height
  // Screen pixels (y up from the bottom) ↔ world; viewport is 0..1 across the screen.
  Vec3 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec3 world) const;
  Vec2 WorldToViewport(Vec3 world) const;

 private:
  float orthographicSize = 9.6f;
  Color background = {0.36f, 0.27f, 0.22f, 1.0f};
};

}  // namespace engine
