/*
 * Builds the steps a Director polls to drive the game: each factory returns a closure that is
 * called again while it answers Waiting and is over once it answers Done or Failed. What a step
 * must remember between calls (a tap made, a time, a popup handle) lives in the closure's own
 * captures, so one StepFn serves one run of its step. Finders are closures too and look their
 * target up afresh at every try, which lets a step start before its target exists. Touches go out
 * through the Director's finger, and whatever holds a step up goes into the Director's note.
 */
#include "tools/screenshots/ShotSteps.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Enum.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/autoplayer/AutoplayerEyes.h"
#include "game/core/RestaurantCtrl.h"
#include "game/economy/DishCtrl.h"
#include "game/economy/MenuCtrl.h"
#include "game/presentation/GuideHint.h"
#include "game/ui/BasePopup.h"
#include "game/ui/PopupManager.h"

namespace {
// A camera drag moves at most this share of the screen height, and rests before lifting for longer
// than the touch camera's momentum window (0.1 s), so the view stops where the finger left it.
constexpr float kMaxDragShare = 0.4f;
constexpr int kDragMoveFrames = 8;
// At 1/60 s a frame, 9 frames of rest last 0.15 s, past the 0.1 s momentum window; 6 or fewer
// would let the view glide on after the finger lifts.
constexpr int kDragRestFrames = 9;
// A close button that was tapped but left its popup up (a press during the show clip) is tapped again.
constexpr double kRetapSeconds = 1.0;

// Takes null, so the result of a lookup or of a handle can be passed straight in.
bool Active(const engine::SceneObject* o) { return o && o->ActiveInScene(); }

std::string Name(PopupName name) { return std::string(engine::EnumName(name)); }

// Drags the world so that height `worldY` comes toward the middle of the screen; false when it is there
// already or no press would reach the world.
bool DragCameraToward(Director& d, float worldY) {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return false;
  const float w = static_cast<float>(engine::Screen::Width());
  const float h = static_cast<float>(engine::Screen::Height());
  const engine::Vec3 at = camera->Object()->Position();
  const float targetY = camera->WorldToScreen(engine::Vec3(at.x, worldY, 0.0f)).y;
  // The finger travels as far as the target is from the middle, up to the limit. On a 1920 high
  // screen a target at 1500 gives 960 - 1500 = -540, so the drag runs from 1230 to 690. One at
  // 3000 is cut to -768 and needs further calls.
  const float shift = std::clamp(h * 0.5f - targetY, -h * kMaxDragShare, h * kMaxDragShare);
  // Less than 4 pixels off counts as arrived, which keeps callers from making endless tiny drags.
  if (std::fabs(shift) < 4.0f) return false;
  engine::EventSystem* events = engine::EventSystem::Current();
  // The drag is centred on the middle of the screen, so even the longest one stays between 30% and
  // 70% of the height. The middle column is tried first, then one on each side, in case a control
  // covers the starting point.
  for (float fx : {0.5f, 0.3f, 0.7f}) {
    const engine::Vec2 from{w * fx, h * 0.5f - shift * 0.5f};
    const engine::Vec2 to{w * fx, h * 0.5f + shift * 0.5f};
    if (events && events->Raycast(from)) continue;  // that press would go to the UI
    return d.Finger().Drag(from, to, kDragMoveFrames, kDragRestFrames);
  }
  return false;
}

// Any name that begins with Exit matches, so popups may name their close buttons differently. A
// new popup whose button fits neither test makes ClosePopup fail.
engine::Component* ExitButton(engine::SceneObject* popup) {
  return AutoplayerEyes::FindComponentIf(
      popup, [](std::string_view name) { return name.starts_with("Exit") || name == "NoThanksButton"; });
}

// Taps `object` where a press lands on it; false (with a note) when it cannot be pressed now.
bool TapObject(Director& d, engine::SceneObject* object, const std::string& what) {
  if (!object) {
    d.Note(what + " is not in the scene (or not active)");
    return false;
  }
  // Only objects that carry a Button are asked whether they take presses; other tap targets go
  // straight to the search for a free point.
  if (object->GetComponent<engine::Button>() && !AutoplayerEyes::IsInteractable(object)) {
    d.Note(what + " takes no presses now");
    return false;
  }
  engine::Vec2 at;
  if (!AutoplayerEyes::UiTapPoint(object, at)) {
    d.Note(what + " is covered or off screen");
    return false;
  }
  // Clears the reason left by an earlier refused try, so the note doesn't report an obstacle that
  // is gone.
  d.Note("");
  // Callers keep this result as their tapped flag, so a tap the finger did not take is tried again
  // on the next call.
  return d.Finger().Tap(at);
}
}  // namespace

// --- waiting ------------------------------------------------------------------------------------------

StepFn ShotSteps::WaitUntil(std::function<bool(Director&)> test) {
  return [test = std::move(test)](Director& d) { return test(d) ? StepResult::Done : StepResult::Waiting; };
}

StepFn ShotSteps::Hold(double seconds) {
  // The time comes from the Director's clock for the current step, so nothing has to be captured
  // when the step is built.
  return [seconds](Director& d) { return d.StepSeconds() >= seconds ? StepResult::Done : StepResult::Waiting; };
}

StepFn ShotSteps::WaitLively(LivelyNeed need) {
  return [need](Director& d) {
    const LivelyCount count = Liveliness::Count(d.Scene());
    // The counts are noted before they are judged, so a step that runs out of time shows how far
    // the scene got.
    d.Note(count.ToString());
    return need.MetBy(count) ? StepResult::Done : StepResult::Waiting;
  };
}

StepFn ShotSteps::WaitPopup(PopupName name, double settleSeconds) {
  // seenAt is the moment the popup was first found on top, or -1 while it is not. Losing the top
  // or starting to hide resets it, so the settling time must pass without a break: with 0.5 s, a
  // popup seen at 10.0, covered at 10.3 and back at 11.0 is settled at 11.5.
  return [name, settleSeconds, seenAt = -1.0](Director& d) mutable {
    const BasePopup* top = TopPopup();
    if (!top || top->GetName() != name || top->IsHiding()) {
      seenAt = -1.0;
      d.Note(std::string("the ") + Name(name) + " popup is not the one on top");
      return StepResult::Waiting;
    }
    if (seenAt < 0.0) seenAt = d.Now();
    if (d.Now() - seenAt >= settleSeconds) {
      d.Note("");
      return StepResult::Done;
    }
    d.Note(std::string("the ") + Name(name) + " popup is settling");
    return StepResult::Waiting;
  };
}

StepFn ShotSteps::WaitClear(double seconds) {
  // busyAt is the last moment the screen was busy. The first call sets it even on a clear screen,
  // so the full time is always waited: with 2 s and a first call at 5.0, Done comes at 7.0 at the
  // earliest.
  return [seconds, busyAt = -1.0](Director& d) mutable {
    const PopupManager* popups = PopupManager::Instance();
    // A missing popup manager counts as busy, so the step can't finish before the popup system is
    // there.
    const bool busy = !popups || popups->IsShowPopup() || OpenDishPanel(d);
    if (busy || busyAt < 0.0) busyAt = d.Now();
    const BasePopup* top = TopPopup();
    d.Note(!busy ? "" : top ? std::string("the ") + Name(top->GetName()) + " popup is up" : "the screen is busy");
    return !busy && d.Now() - busyAt >= seconds ? StepResult::Done : StepResult::Waiting;
  };
}

// --- touches --------------------------------------------------------------------------------------------

StepFn ShotSteps::TapUi(Finder find) {
  // The call that taps still answers Waiting and only the next one answers Done, so the following
  // step never starts in the same call as the tap.
  return [find = std::move(find), tapped = false](Director& d) mutable {
    if (tapped) return StepResult::Done;
    tapped = TapObject(d, find(d), "the control");
    return StepResult::Waiting;
  };
}

StepFn ShotSteps::TapHint(GuideStep step) {
  // The hint is read again on each call, because it may appear late or still show another step.
  // The point comes from the hint itself, so no control has to be found by name.
  return [step, tapped = false](Director& d) mutable {
    if (tapped) return StepResult::Done;
    const GuideHint* hint = GuideHint::Instance();
    if (!hint || hint->Step() != step) {
      d.Note(std::string("the hint does not point at ") + std::string(engine::EnumName(step)) + " yet");
      return StepResult::Waiting;
    }
    d.Note("");
    tapped = d.Finger().Tap(hint->PointedScreenPoint());
    return StepResult::Waiting;
  };
}

StepFn ShotSteps::PressBack() {
  return [](Director&) {
    engine::Application::PressBack();
    return StepResult::Done;
  };
}

StepFn ShotSteps::TapWorld(std::function<engine::Collider2D*(Director&)> find) {
  return [find = std::move(find), tapped = false](Director& d) mutable {
    if (tapped) return StepResult::Done;
    const engine::Collider2D* collider = find(d);
    if (!collider) {
      d.Note("the object is not in the restaurant (or not active)");
      return StepResult::Waiting;
    }
    engine::Vec2 at;
    if (AutoplayerEyes::WorldTapPoint(*collider, at)) {
      d.Note("");
      tapped = d.Finger().Tap(at);
      return StepResult::Waiting;
    }
    d.Note("the object is covered or off screen");
    // Only a target above or below the view moves the camera; one that is covered inside the view
    // is just waited for. The result of the drag is not needed, since the next call looks for a
    // tap point again.
    if (AutoplayerEyes::VerticalSide(*collider) != 0) DragCameraToward(d, collider->Bounds().Center().y);
    return StepResult::Waiting;
  };
}

StepFn ShotSteps::ClosePopup(PopupName name) {
  // The tapped popup is kept as a handle and looked up on each call, because its object may be
  // gone by then. A tappedAt of -1 means no tap has been taken yet.
  return [name, target = engine::ObjectRef{}, tappedAt = -1.0](Director& d) mutable {
    if (tappedAt >= 0.0) {
      engine::SceneObject* popup = target.Get();
      if (!Active(popup)) return StepResult::Done;
      const BasePopup* p = popup->GetComponent<BasePopup>();
      // A popup that is hiding, or was tapped less than a second ago, is left alone. After that
      // the code falls through to the lookup below and taps again.
      if ((p && p->IsHiding()) || d.Now() - tappedAt < kRetapSeconds) return StepResult::Waiting;
    }
    BasePopup* top = TopPopup();
    if (!top || top->GetName() != name) return StepResult::Done;
    if (top->IsHiding()) return StepResult::Waiting;
    engine::Component* exit = ExitButton(top->Object());
    if (!exit) {
      d.Note(std::string("the ") + Name(top->GetName()) + " popup has no close button");
      // Waiting would not bring a close button, so this ends the step at once instead of using up
      // the time limit.
      return StepResult::Failed;
    }
    if (TapObject(d, exit->Object(), std::string("the close button of ") + Name(top->GetName()))) {
      target = top->Object()->Handle();
      tappedAt = d.Now();
    }
    return StepResult::Waiting;
  };
}

StepFn ShotSteps::AnswerStartPopups(std::function<void(PopupName)> seen) {
  // clearSince is when the screen was last seen to become clear, or -1 while something is up. Any
  // popup restarts the wait: clear at 5.0, a popup at 6.5 that is gone at 8.0, and Done comes at
  // 10.0.
  return [seen = std::move(seen), clearSince = -1.0](Director& d) mutable {
    const PopupManager* popups = PopupManager::Instance();
    BasePopup* top = TopPopup();
    if (!popups || popups->IsShowPopup() || top) clearSince = -1.0;
    if (!top) {
      if (clearSince < 0.0 && popups && !popups->IsShowPopup()) clearSince = d.Now();
      d.Note("waiting for the screen to stay clear");
      // Popups come a moment after the tap to play (the offline offer after the upgrade list loads).
      return clearSince >= 0.0 && d.Now() - clearSince >= 2.0 ? StepResult::Done : StepResult::Waiting;
    }
    // A popup on its way out has been answered already; another tap could land on what lies behind
    // it.
    if (top->IsHiding()) return StepResult::Waiting;
    engine::SceneObject* root = top->Object();
    const std::string what = std::string("the ") + Name(top->GetName()) + " popup's button";
    bool tapped = false;
    switch (top->GetName()) {
      case PopupName::OPEN: tapped = TapObject(d, AutoplayerEyes::FindControl(root, "OpenButton"), what); break;
      case PopupName::OFFLINE: {
        engine::Component* claim = AutoplayerEyes::FindComponent(root, "OfflineClaimButton");
        tapped = TapObject(d, claim ? claim->Object() : nullptr, what);
        break;
      }
      // This popup gets no tap and is not reported to `seen`; the step waits until it leaves by
      // itself.
      case PopupName::LOADING_RENOVATE: return StepResult::Waiting;
      default: {
        engine::Component* exit = ExitButton(root);
        tapped = TapObject(d, exit ? exit->Object() : nullptr, what);
        break;
      }
    }
    if (tapped && seen) seen(top->GetName());
    return StepResult::Waiting;
  };
}

StepFn ShotSteps::CloseDishPanel() {
  return [tapped = false](Director& d) mutable {
    // The panel being gone decides the end, not the tap, so the step is also done at once when no
    // panel is open.
    if (!OpenDishPanel(d)) return StepResult::Done;
    if (tapped) return StepResult::Waiting;
    engine::Vec2 at;
    if (!AutoplayerEyes::EmptyPoint(at)) {
      d.Note("no empty spot of the restaurant to tap");
      return StepResult::Waiting;
    }
    tapped = d.Finger().Tap(at);
    return StepResult::Waiting;
  };
}

StepFn ShotSteps::ScrollCameraTo(std::function<float()> target) {
  return [target = std::move(target), y = NAN, lastY = NAN, still = 0](Director& d) mutable {
    // NAN marks a target not asked for yet. It is asked on the first call rather than when the
    // step is built, and then stays fixed while the camera moves.
    if (std::isnan(y)) y = target();
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
      d.Note("no main camera");
      return StepResult::Failed;
    }
    const float now = camera->Object()->Position().y;
    char where[96];
    std::snprintf(where, sizeof where, "the camera at y %.2f (asked for %.2f)", static_cast<double>(now),
                  static_cast<double>(y));
    d.Note(where);
    if (std::fabs(now - y) < 0.25f) return StepResult::Done;
    // Two drags that left the camera where it was: it is at its boundary.
    if (!std::isnan(lastY) && std::fabs(now - lastY) < 0.01f && ++still >= 2) return StepResult::Done;
    lastY = now;
    // No drag to make, as when the target is within 4 pixels of the middle, ends the step as well.
    return DragCameraToward(d, y) ? StepResult::Waiting : StepResult::Done;
  };
}

// --- the picture -----------------------------------------------------------------------------------------

StepFn ShotSteps::Capture(std::string pngPath) {
  return [pngPath = std::move(pngPath)](Director& d) {
    if (d.CaptureTo(pngPath)) return StepResult::Done;
    d.Note("the window could not be saved as " + pngPath);
    return StepResult::Failed;
  };
}

// --- finders ---------------------------------------------------------------------------------------------

ShotSteps::Finder ShotSteps::Named(std::string name) {
  return [name = std::move(name)](Director& d) -> engine::SceneObject* {
    const engine::Scene& scene = d.Scene();
    // Roots are searched in scene order, so with two objects of the same name the one under the
    // earlier root wins.
    for (size_t i = 0; i < scene.RootCount(); ++i)
      if (engine::SceneObject* o = AutoplayerEyes::FindControl(scene.Root(i), name)) return o;
    return nullptr;
  };
}

ShotSteps::Finder ShotSteps::OnHome(std::string name) {
  return [name = std::move(name)](Director& d) -> engine::SceneObject* {
    // Searching only below the home overlay keeps a control of the same name elsewhere from being
    // tapped. Without the overlay the result is null and TapUi goes on waiting.
    engine::Component* home = AutoplayerEyes::FindComponent(d.Scene(), "HomePopup");
    return home ? AutoplayerEyes::FindControl(home->Object(), name) : nullptr;
  };
}

ShotSteps::Finder ShotSteps::InPopup(PopupName popup, std::string name) {
  return [popup, name = std::move(name)](Director&) -> engine::SceneObject* {
    BasePopup* top = TopPopup();
    return top && top->GetName() == popup ? AutoplayerEyes::FindControl(top->Object(), name) : nullptr;
  };
}

std::function<engine::Collider2D*(Director&)> ShotSteps::DishSpot(size_t index) {
  return [index](Director&) -> engine::Collider2D* {
    const RestaurantCtrl* restaurant = RestaurantCtrl::Instance();
    const MenuCtrl* menu = restaurant ? restaurant->MenuCtrl() : nullptr;
    // `index` counts from 0, so a menu of 5 dishes accepts 0 to 4; beyond that the result is null,
    // which TapWorld treats as not there yet.
    if (!menu || index >= menu->ListDish().size()) return nullptr;
    const DishCtrl* dish = menu->ListDish()[index].Get();
    if (!dish) return nullptr;
    std::vector<engine::Collider2D*> colliders;
    dish->Object()->GetComponentsInChildren<engine::Collider2D>(colliders, false);
    for (engine::Collider2D* c : colliders)
      if (c->Enabled() && c->Object()->CompareTag("Dish")) return c;
    return nullptr;
  };
}

std::function<engine::Collider2D*(Director&)> ShotSteps::Investor() {
  return [](Director& d) -> engine::Collider2D* {
    std::vector<engine::Collider2D*> found;
    AutoplayerEyes::TaggedColliders(d.Scene(), {"Investor"}, found);
    return found.empty() ? nullptr : found.front();
  };
}

// The highest sibling index wins: of popups at 2, 5 and 3, the one at 5. Inactive ones are
// skipped, but one that is hiding still counts while its object is active, so callers that tap
// must check IsHiding themselves.
BasePopup* ShotSteps::TopPopup() {
  const PopupManager* popups = PopupManager::Instance();
  if (!popups) return nullptr;
  BasePopup* top = nullptr;
  for (const auto& ref : popups->ListPopupOnScene()) {
    BasePopup* p = ref.Get();
    if (!p || !Active(p->Object())) continue;
    if (!top || p->Object()->SiblingIndex() > top->Object()->SiblingIndex()) top = p;
  }
  return top;
}

engine::SceneObject* ShotSteps::OpenDishPanel(const Director& d) {
  // A panel may stay in the scene while closed, so being found is not enough: it must also be
  // active.
  for (const char* name : {"UIInfoDish", "UIUnlock"})
    if (engine::SceneObject* panel = d.Scene().Find(name, true); Active(panel)) return panel;
  return nullptr;
}
