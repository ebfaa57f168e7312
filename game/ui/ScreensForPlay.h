#pragma once
// The screens' side of GameScreens: what the simulation asks, done with the popup manager, the camera,
// the tutorial and the panels. One instance is put in place when the program starts.
#include "game/base/GameScreens.h"

class ScreensForPlay final : public GameScreens {
 public:
  ScreensForPlay() { SetCurrent(this); }

  BaseBehaviour* FindDishInfo(const engine::Scene& scene) override;
  BaseBehaviour* FindTouchCamera(const engine::Scene& scene) override;
  void HoldCameraCloser(BaseBehaviour& camera, float closer) override;
  void ShowOpenPopup(std::string_view restaurantName, engine::Sprite* sprite) override;
  void ShowRenovateLoading() override;
  void ShowOfflinePopup() override;
  bool IsShowTutorial() const override;
  engine::Text* FindBoostText(const engine::Scene& scene) override;
};
