/*
 * Folds pointer events into one State held by the current EngineContext, which the getters read
 * straight back. TouchDown adds an entry and TouchUp only flags it, so a released touch stays
 * listed until BeginFrame erases it. A touch that lands while there is no primary becomes the
 * primary, and its press and release alone set the pressed and released flags.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/EngineContext.h"

namespace engine {
namespace {
struct State {
  std::vector<Touch> touches;  // down now, plus those released this frame (flagged)
  int primaryId = -1;
  bool primaryDown = false;
  bool pressed = false;
  bool released = false;
  Vec2 position;
  Vec2 pressPosition;
  Vec2 scroll;
};
State& S() { return EngineContext::Current().Get<State>(); }
// Skips released entries, so an id that lifts and lands again within one frame gets a second
// entry.
Touch* FindTouch(int id) {
  for (auto& t : S().touches)
    if (t.id == id && !t.releasedThisFrame) return &t;
  return nullptr;
}
}  // namespace

bool Input::PointerDown() { return S().primaryDown; }
bool Input::PressedThisFrame() { return S().pressed; }
bool Input::ReleasedThisFrame() { return S().released; }
Vec2 Input::PointerPosition() { return S().position; }
Vec2 Input::PressPosition() { return S().pressPosition; }
Vec2 Input::ScrollDelta() { return S().scroll; }
const std::vector<Touch>& Input::Touches() { return S().touches; }

int Input::TouchCount() {
  int n = 0;
  for (const auto& t : S().touches) n += t.releasedThisFrame ? 0 : 1;
  return n;
}

void Input::BeginFrame() {
  State& s = S();
  std::erase_if(s.touches, [](const Touch& t) { return t.releasedThisFrame; });
  for (auto& t : s.touches) t.pressedThisFrame = false;
  s.pressed = s.released = false;
  s.scroll = {};
}

void Input::TouchDown(int id, Vec2 position) {
  State& s = S();
  if (FindTouch(id)) return;
  s.touches.push_back({id, position, position, true, false});
  if (s.primaryId < 0) {
    s.primaryId = id;
    s.primaryDown = true;
    s.pressed = true;
    s.position = s.pressPosition = position;
  }
}

void Input::TouchMove(int id, Vec2 position) {
  State& s = S();
  if (Touch* t = FindTouch(id)) t->position = position;
  // With no primary held, any move shifts the pointer, as when a mouse hovers.
  if (id == s.primaryId || s.primaryId < 0) s.position = position;
}

void Input::TouchUp(int id, Vec2 position) {
  State& s = S();
  if (Touch* t = FindTouch(id)) {
    t->position = position;
    t->releasedThisFrame = true;
  }
  if (id == s.primaryId) {
    // Fingers still down are not promoted; the next new touch takes the role.
    s.primaryId = -1;
    s.primaryDown = false;
    s.released = true;
    s.position = position;
  }
}

void Input::Scroll(Vec2 delta) { S().scroll += delta; }

void Input::Reset() { S() = State{}; }

}  // namespace engine
