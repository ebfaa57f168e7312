#pragma once
// The screens' side of GameScreens: what the simulation asks, done with the popup manager, the camera,
// the tutorial and the panels. Install puts the one instance in place; the screens layer's list
// (RegisterScreensTypes, which every main calls through RegisterGameTypes) calls it.
#include "game/base/GameScreens.h"

class ScreensForPlay final : public GameScreens {
 public:
  static void Install();

  BaseBehaviour* FindDishInfo(const engine::Scene& scene) override;
  BaseBehaviour* FindTouchCamera(const engine::Scene& scene) override;
  void HoldCameraCloser(BaseBehaviour& camera, float closer) override;
  void ShowOpenPopup(std::string_view restaurantName, engine::Sprite* sprite) override;
  void ShowRenovateLoading() override;
  void ShowOfflinePopup() override;
  bool IsShowTutorial() const override;
  engine::Text* FindBoostText(const engine::Scene& scene) override;
};
