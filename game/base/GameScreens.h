#pragma once
// What the restaurant simulation and the economy ask of the screens above them (popups, the camera,
// the tutorial, the dish panel), without including them: the screens layer puts its one implementation
// in place when the program starts (ScreensForPlay), and Current() is empty only in a program built
// without the screens.
#include <string_view>

namespace engine {
class Scene;
class Sprite;
class Text;
}  // namespace engine
class BaseBehaviour;

class GameScreens {
 public:
  virtual ~GameScreens() = default;
  static GameScreens* Current() { return current; }

  // The dish panel (UIDishInfo, inactive ones included) and the touch camera (active only) of the scene.
  virtual BaseBehaviour* FindDishInfo(const engine::Scene& scene) = 0;
  virtual BaseBehaviour* FindTouchCamera(const engine::Scene& scene) = 0;
  // Holds the camera `closer` units nearer than it is now (both zoom limits at that size).
  virtual void HoldCameraCloser(BaseBehaviour& camera, float closer) = 0;
  // The opening popup, naming the restaurant and showing its picture.
  virtual void ShowOpenPopup(std::string_view restaurantName, engine::Sprite* sprite) = 0;
  // The renovation's loading screen.
  virtual void ShowRenovateLoading() = 0;
  // The offline earnings popup, filled in.
  virtual void ShowOfflinePopup() = 0;
  // A tutorial is showing.
  virtual bool IsShowTutorial() const = 0;
  // The text of the boost detail button (the first one in the scene, inactive ones included), or none.
  virtual engine::Text* FindBoostText(const engine::Scene& scene) = 0;

 protected:
  static void SetCurrent(GameScreens* screens) { current = screens; }

 private:
  static inline GameScreens* current = nullptr;
};
