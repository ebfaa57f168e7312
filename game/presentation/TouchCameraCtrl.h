#pragma once
// The camera controller, on the main camera next to the engine's TouchCamera and its
// TouchInputController: the camera size for the screen shape, the vertical scroll range of the
// current restaurant, the zoom-out after a restaurant opens, the routing of picked taps, and the
// game's input rules.
//
// Size (on creation, and again on every engine::Screen::OnSizeChanged: a resize or rotation of the
// window): orthographicSize = authored size ÷ ((screen width ÷ height) ÷ targetAspect), set as both
// zoom limits, so every screen sees the width of a 9:16 one and pinching changes nothing. A refit
// moves both limits by the change of the full size (an opening hold or zoom-out in progress keeps its
// distance from it) and reapplies the scroll range.
// Boundary (on start and on every GameManager::OnCreateRestaurantDone): the camera goes to where a 9:16
// view at (0, 0) has its top edge and scrolls vertically only. The restaurant's camBot and camTop are
// the centres of a 9:16 view; a view of another height gets the range that reaches the same world
// rows (ScrollRange): a wider screen, whose view is lower, scrolls further each way, a narrower one
// less, and one taller than the whole range stays at its middle.
// Zoom-out (OpenButton::OnOpenRestaurant): both limits grow by the frame's game time per frame from
// the held size back to orthographicSize (1.2 s from the opening popup's hold).
// Every change of the view size through the zoom limits keeps the top edge of the view where it was
// (the centre moves by the change of the size, within the scroll range): the opening hold shows the
// same kitchen row under the counter bar as the full view, and the zoom-out ends where it began.
//
// Input rules, checked first thing in the input reader's frame, before any gesture or tap:
// 1. While a dish panel was requested (isShowInfo), nothing reaches the camera; the release of the
//    primary pointer dismisses it (OnHideInfo) unless the press began on a locked area.
// 2. Otherwise nothing reaches it while a press that began on a locked area is down, or while the
//    popup manager reports a popup, the loading screen or a tutorial step.
// 3. With no finger down, the locked-area mark is cleared.
// Locked areas (UILockArea, BaseLockedAreaButton) raise LockedAreaAction on pointer down; the UI's
// event phase runs before the input reader in a frame, so the mark is set when the rules run.
//
// Taps ("mivok - click <tag>" is logged) by the tag of the collider hit: "Dish" / "Upgrade Dish" /
// "CookingPosition" open the dish panel for the hit's parent / grandparent / great-grandparent (the
// dish object, named after its DishType); "Tip" collects the tip; "Investor" opens the investor
// popup; "BoxStaff" unpacks the staff box.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Sequence.h"
#include "engine/render/Camera.h"
#include "engine/ui/TouchCamera.h"
#include "engine/ui/TouchInputController.h"
#include "game/base/BaseBehaviour.h"

namespace engine {
class Collider2D;
}
class UIDishInfo;
class UIUnlock;

class TouchCameraCtrl : public BaseBehaviour {
  ENGINE_REFLECT(TouchCameraCtrl)

 public:
  static constexpr float kOpenZoom = 1.2f;

  // Raised by locked areas when a press starts on them.
  static engine::Event<> LockedAreaAction;

  // The camera, touch camera and input reader of this object; the dish panels anywhere in the scene
  // (hidden ones too).
  void LoadComponents() override;
  void OnCreated() override;
  void OnActivated() override;
  void OnFirstUpdate() override;

  // The touch camera's pick event (the collider hit by a tap).
  void OnClick(engine::Collider2D* hit);
  // Holds the view 1.2 units closer (both zoom limits at orthographicSize − 1.2).
  void SetCamOpenRestaurant();
  // Hides the unlock panel and clears isShowInfo (after a dish was unlocked).
  void HideUnlock();
  // Puts the camera at the opening view and applies the current restaurant's scroll range.
  void SetBoundary();
  // The camera centre's vertical range on this screen for a restaurant's 9:16 range camBot..camTop.
  void ScrollRange(float camBot, float camTop, float& low, float& high) const;

  float OrthographicSize() const { return orthographicSize; }
  float TargetAspect() const { return targetAspect; }
  // Both zoom limits, as the touch camera holds them; the view keeps its top edge (see above).
  void SetZoomLimits(float minZoom, float maxZoom);
  float MinZoom() const;
  float MaxZoom() const;

  bool IsShowInfo() const { return isShowInfo; }
  void SetIsShowInfo(bool v) { isShowInfo = v; }
  bool IsInputOnLockedArea() const { return isInputOnLockedArea; }
  // Raised when a release dismisses the dish panel.
  engine::Event<> OnHideInfo;

  engine::Camera* Cam() const { return cam.Get(); }
  engine::TouchCamera* MobileTouchCamera() const { return mobileTouchCamera.Get(); }
  engine::TouchInputController* TouchInputController() const { return touchInputController.Get(); }
  ::UIDishInfo* UIDishInfo() const;
  ::UIUnlock* UIUnlock() const;
  engine::Vec3 Vector() const { return vector; }

 private:
  // The rules above; true while nothing may reach the camera this frame (a coasting view stops too).
  bool InputBlocked();
  bool InputRules();
  void HideInfoHandle();
  void OpenDishPanel(engine::SceneObject* dishObject);
  void CollectTip(engine::SceneObject* tip);
  void OpenInvestor(engine::SceneObject* investor);
  void OpenBoxStaff(engine::SceneObject* box);
  engine::Sequence ZoomOut();
  // authoredSize_ fitted to the screen's shape now.
  float FitSize() const;
  // Refits the view size and scroll range to the screen (Screen::OnSizeChanged).
  void FitToScreen();
  void ApplyScrollRange();

  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::TouchCamera> mobileTouchCamera;
  engine::Ref<engine::TouchInputController> touchInputController;
  engine::Ref<::UIDishInfo> uiDishInfo;
  engine::Ref<::UIUnlock> uiUnlock;
  float orthographicSize = 9.6f;
  float targetAspect = 0.5625f;
  engine::Vec3 vector{0.0f, 0.3f, 0.0f};

  bool isShowInfo = false;
  bool isInputOnLockedArea = false;
  // Zoom limits when there is no touch camera (kept so the opening hold still reads back).
  float minZoom_ = 9.6f;
  float maxZoom_ = 9.6f;
  // How far the zoom limits have raised the camera to keep the top of the view (0 at the full size).
  float zoomRaise_ = 0.0f;
  // The camera's size as authored: the view of a targetAspect screen.
  float authoredSize_ = 9.6f;
};
