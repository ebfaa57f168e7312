#pragma once
// The steps a state is reached with, for a Director. Every touch goes through the pointer path a finger
// uses: a UI control is tapped only where a press really lands on it (AutoplayerEyes::UiTapPoint), a
// world object only where a tap picks it, and the camera is moved by dragging. A step whose target is
// not there yet, not on screen or not taking presses waits (and says so in its note).
#include <functional>
#include <string>

#include "game/presentation/GuideStep.h"
#include "game/ui/PopupName.h"
#include "tools/screenshots/Director.h"
#include "tools/screenshots/Liveliness.h"

class BasePopup;
namespace engine {
class Collider2D;
class SceneObject;
}  // namespace engine

class ShotSteps {
 public:
  using Finder = std::function<engine::SceneObject*(Director&)>;

  // --- waiting ---
  static StepFn WaitUntil(std::function<bool(Director&)> test);
  static StepFn Hold(double seconds);
  // Until the restaurant on screen meets `need` (the counts go into the note).
  static StepFn WaitLively(LivelyNeed need);
  // Until the popup is the topmost one, shown (not hiding) for `settleSeconds` (its show clip done).
  static StepFn WaitPopup(PopupName name, double settleSeconds);
  // Until no popup, no loading screen and no dish panel has been up for `seconds`.
  static StepFn WaitClear(double seconds);

  // --- touches ---
  // Taps the control `find` gives once it takes presses where it is seen.
  static StepFn TapUi(Finder find);
  // Taps the collider `find` gives where a tap picks it, dragging the camera toward it when it lies
  // above or below the view.
  static StepFn TapWorld(std::function<engine::Collider2D*(Director&)> find);
  // Closes the popup `name` with its own close button (an Exit… button or the decline button) and waits
  // until it is gone; done at once when that popup is not the one on top.
  static StepFn ClosePopup(PopupName name);
  // Answers whatever popup greets the player (opens a new restaurant, takes offline gold, closes the
  // rest) until none is up; `seen` is told the name of each one answered.
  static StepFn AnswerStartPopups(std::function<void(PopupName)> seen);
  // Taps where the first minute's pointer (GuideHint) points once it shows `step`.
  static StepFn TapHint(GuideStep step);
  // The back key (Escape), once.
  static StepFn PressBack();
  // Closes an open dish panel by tapping an empty spot of the restaurant.
  static StepFn CloseDishPanel();
  // Drags the camera until the world height `y()` (asked when the step begins) is in the middle of the
  // screen or the camera stops moving (its boundary).
  static StepFn ScrollCameraTo(std::function<float()> y);

  // --- the picture ---
  static StepFn Capture(std::string pngPath);

  // --- finders ---
  // The first active object of that name (or of that class) in the scene.
  static Finder Named(std::string name);
  // An entry of the home overlay by name.
  static Finder OnHome(std::string name);
  // A control by name (or class) in the topmost popup, when that popup is `popup`.
  static Finder InPopup(PopupName popup, std::string name);
  // The tap spot (tagged "Dish") of dish `index` of the menu.
  static std::function<engine::Collider2D*(Director&)> DishSpot(size_t index);
  // The first investor in the restaurant.
  static std::function<engine::Collider2D*(Director&)> Investor();

  // The topmost active popup, or nullptr.
  static BasePopup* TopPopup();
  // The dish panel when it is open, or nullptr.
  static engine::SceneObject* OpenDishPanel(const Director& d);
};
