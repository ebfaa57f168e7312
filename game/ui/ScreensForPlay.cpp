/*
 * Carries out what the simulation asks of the screens through the GameScreens interface. No
 * request keeps state here: each one looks up the popup manager, the tutorial or the scene object
 * at the time of the call. Where that is missing, the request does nothing or answers null or
 * false, so the simulation can also run without screens.
 */
#include "game/ui/ScreensForPlay.h"

#include "engine/core/Scene.h"
#include "engine/render/Text.h"
#include "game/presentation/TouchCameraCtrl.h"
#include "game/presentation/TutorialManager.h"
#include "game/ui/DetailBoostButton.h"
#include "game/ui/OfflinePopup.h"
#include "game/ui/OpenPopup.h"
#include "game/ui/PopupManager.h"
#include "game/ui/UIDishInfo.h"

// The instance is built on the first call and lives until the program ends, so the current pointer
// stays valid. Its constructor already makes it current; the explicit call puts it back if
// Install() runs again after another was set.
void ScreensForPlay::Install() {
  static ScreensForPlay screens;
  SetCurrent(&screens);
}

// Hidden panels are searched too, since the dish panel may be closed when it is asked for.
BaseBehaviour* ScreensForPlay::FindDishInfo(const engine::Scene& scene) {
  return scene.FindObjectOfType<UIDishInfo>(true);
}

// Unlike the dish panel, only an active camera counts.
BaseBehaviour* ScreensForPlay::FindTouchCamera(const engine::Scene& scene) {
  return scene.FindObjectOfType<TouchCameraCtrl>(false);
}

// A smaller orthographic size shows less of the scene and so looks closer. Equal lower and upper
// limits leave no room to zoom: size 8 with closer = 1.5 is held at 6.5. Nothing here restores the
// former limits.
void ScreensForPlay::HoldCameraCloser(BaseBehaviour& camera, float closer) {
  auto* cam = dynamic_cast<TouchCameraCtrl*>(&camera);
  if (!cam) return;
  const float held = cam->OrthographicSize() - closer;
  cam->SetZoomLimits(held, held);
}

void ScreensForPlay::ShowOpenPopup(std::string_view restaurantName, engine::Sprite* sprite) {
  PopupManager* popups = PopupManager::Instance();
  if (!popups) return;
  // The cast covers both no popup and a popup of another class; in either case the name and
  // picture are not passed on.
  if (auto* open = dynamic_cast<OpenPopup*>(popups->ShowPopup(PopupName::OPEN)))
    open->SetRestaurent(restaurantName, sprite);
}

void ScreensForPlay::ShowRenovateLoading() {
  if (PopupManager* popups = PopupManager::Instance()) popups->ShowPopup(PopupName::LOADING_RENOVATE);
}

void ScreensForPlay::ShowOfflinePopup() {
  PopupManager* popups = PopupManager::Instance();
  if (!popups) return;
  if (auto* popup = dynamic_cast<OfflinePopup*>(popups->ShowPopup(PopupName::OFFLINE))) popup->UpdateUI();
}

// Without a tutorial manager the answer is false, so callers go on as if no tutorial were showing.
bool ScreensForPlay::IsShowTutorial() const {
  const TutorialManager* tutorial = TutorialManager::Instance();
  return tutorial && tutorial->IsShowTutorial();
}

engine::Text* ScreensForPlay::FindBoostText(const engine::Scene& scene) {
  const DetailBoostButton* button = scene.FindObjectOfType<DetailBoostButton>(true);
  if (!button) return nullptr;
  // A text on the button's own object wins over one below it; the search below includes inactive
  // children. The result is null when neither exists.
  engine::Text* text = button->Object()->GetComponent<engine::Text>();
  if (!text) text = button->Object()->GetComponentInChildren<engine::Text>(true);
  return text;
}
