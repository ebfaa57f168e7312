/*
 * Takes one reading of the scene for a still picture: it finds the customers, staff, rings and
 * bubbles, tests them against the main camera's view and adds them up in a LivelyCount. Most
 * counts test a single point, while the cut bubbles test a whole rectangle, so one bubble can be
 * in both bubbles and cutBubbles. Nothing is kept between calls, so a count holds only for the
 * frame it was taken in. With no main camera every count is zero.
 */
#include "tools/screenshots/Liveliness.h"

#include <string_view>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/BaseStaff.h"
#include "game/core/CircleProgressCtrl.h"
#include "game/core/ConversationCtrl.h"
#include "game/core/CustomerCtrl.h"
#include "game/core/CustomerOrderBubble.h"

namespace {
// The home overlay's bars cover about this much of the top and the bottom of the screen.
constexpr float kBarShare = 0.1f;
constexpr float kRingShown = 0.25f;

// Tests the object's position alone, not its extent, so a sprite partly over an edge still passes.
// On a screen 1000 high, y from 100 to 900 passes, both ends included.
bool OnScreen(const engine::SceneObject& o) {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera || !o.ActiveInScene()) return false;
  const engine::Vec2 p = camera->WorldToScreen(o.Position());
  const float w = static_cast<float>(engine::Screen::Width());
  const float h = static_cast<float>(engine::Screen::Height());
  return p.x >= 0.0f && p.x <= w && p.y >= h * kBarShare && p.y <= h * (1.0f - kBarShare);
}

// Goes by the start of the animation's name, case included, so renaming a walk animation would
// change both the seated and the walking counts.
bool Walking(const AIMove& m) { return std::string_view(m.AnimationName()).starts_with("Walk"); }

// A bubble's plate reaches past the screen's sides or into the bars (it is active and partly visible).
bool Cut(const engine::SceneObject& o) {
  const engine::Camera* camera = engine::Camera::Main();
  const engine::SpriteRenderer* plate = o.GetComponentInChildren<engine::SpriteRenderer>();
  if (!camera || !plate || !plate->GetSprite() || !o.ActiveInScene()) return false;
  // The pivot is a fraction of the size, so the corners follow from it: a 2 by 1 plate at (3, 4)
  // with pivot (0.5, 0) runs from (2, 4) to (4, 5).
  const engine::Vec2 size = plate->WorldSize();
  const engine::Vec2 pivot = plate->GetSprite()->Pivot();
  const engine::Vec3 at = plate->Object()->Position();
  const engine::Vec2 low = camera->WorldToScreen(engine::Vec3(at.x - pivot.x * size.x, at.y - pivot.y * size.y, 0.0f));
  const engine::Vec2 high =
      camera->WorldToScreen(engine::Vec3(at.x + (1.0f - pivot.x) * size.x, at.y + (1.0f - pivot.y) * size.y, 0.0f));
  const float w = static_cast<float>(engine::Screen::Width());
  const float h = static_cast<float>(engine::Screen::Height());
  // Visible is measured against the full screen, inside against the part between the bars. A plate
  // wholly under a bar is therefore cut, while one wholly off the screen is not.
  const bool visible = high.x > 0.0f && low.x < w && high.y > 0.0f && low.y < h;
  const bool inside = low.x >= 0.0f && high.x <= w && low.y >= h * kBarShare && high.y <= h * (1.0f - kBarShare);
  return visible && !inside;
}

template <class T>
int CountCut(const engine::Scene& scene) {
  std::vector<T*> all;
  scene.FindObjectsOfType<T>(all);
  int n = 0;
  for (const T* t : all) n += Cut(*t->Object()) ? 1 : 0;
  return n;
}

template <class T>
int CountOnScreen(const engine::Scene& scene) {
  std::vector<T*> all;
  scene.FindObjectsOfType<T>(all);
  int n = 0;
  for (const T* t : all) n += OnScreen(*t->Object()) ? 1 : 0;
  return n;
}
}  // namespace

std::string LivelyCount::ToString() const {
  return std::to_string(seated) + " of " + std::to_string(customers) + " customers seated, " +
         std::to_string(walkingStaff) + " of " + std::to_string(staff) + " staff walking, " + std::to_string(rings) +
         " rings, " + std::to_string(bubbles) + " bubbles on screen, " + std::to_string(cutBubbles) + " cut by an edge";
}

LivelyCount Liveliness::Count(const engine::Scene& scene) {
  LivelyCount c;
  std::vector<CustomerCtrl*> customers;
  scene.FindObjectsOfType<CustomerCtrl>(customers);
  for (const CustomerCtrl* customer : customers) {
    if (!OnScreen(*customer->Object())) continue;
    ++c.customers;
    // A customer still walking to a seat already has one, so the seat alone is not enough.
    if (customer->SeatPositionCtrl() && !Walking(*customer)) ++c.seated;
  }
  std::vector<BaseStaff*> staff;
  scene.FindObjectsOfType<BaseStaff>(staff);
  for (const BaseStaff* s : staff) {
    if (!OnScreen(*s->Object())) continue;
    ++c.staff;
    if (Walking(*s)) ++c.walkingStaff;
  }
  // A ring counts once its fill shows: a ring just started is a blank disc in a still picture.
  std::vector<CircleProgressCtrl*> rings;
  scene.FindObjectsOfType<CircleProgressCtrl>(rings);
  for (const CircleProgressCtrl* ring : rings) {
    const engine::Image* fill = ring->Progress();
    if (OnScreen(*ring->Object()) && fill && fill->FillAmount() >= kRingShown) ++c.rings;
  }
  c.bubbles = CountOnScreen<CustomerOrderBubble>(scene) + CountOnScreen<ConversationCtrl>(scene);
  c.cutBubbles = CountCut<CustomerOrderBubble>(scene) + CountCut<ConversationCtrl>(scene);
  return c;
}
