/*
 * Sizes and scrolls the main camera, and turns tapped colliders into dish, tip, investor and staff
 * box actions. OnCreated has to run first, because it reads the authored size that FitSize,
 * ScrollRange and SetBoundary measure against. Size changes go through SetZoomLimits, which shifts
 * the camera to match and remembers the shift in zoomRaise_. A tap arrives at OnClick, which picks
 * a handler by tag; OpenDishPanel sets isShowInfo, and the input reader's predicate, InputBlocked,
 * reads it on later frames to hold the camera until a release clears it.
 */
#include "game/presentation/TouchCameraCtrl.h"

#include <algorithm>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Screen.h"
#include "game/core/BoxStaffCtrl.h"
#include "game/core/BoxStaffSpawner.h"
#include "game/core/GameManager.h"
#include "game/core/RestaurantCtrl.h"
#include "game/core/TipCtrl.h"
#include "game/core/TipSpawner.h"
#include "game/data/DishType.h"
#include "game/data/RestaurantSO.h"
#include "game/economy/DishCtrl.h"
#include "game/economy/GoldCtrl.h"
#include "game/economy/InvestorCtrl.h"
#include "game/economy/InvestorSpawner.h"
#include "game/economy/StatisticsCtrl.h"
#include "game/effects/GetGoldEffectSpawner.h"
#include "game/effects/SmokeEffectSpawner.h"
#include "game/effects/SoundManager.h"
#include "game/ui/InvestorPopup.h"
#include "game/ui/LockedHint.h"
#include "game/ui/OpenButton.h"
#include "game/ui/PopupManager.h"
#include "game/ui/UIDishInfo.h"
#include "game/ui/UIUnlock.h"

ENGINE_REGISTER_COMPONENT(TouchCameraCtrl, BaseBehaviour) {
  t.Field("cam", &TouchCameraCtrl::cam)
      .Field("mobileTouchCamera", &TouchCameraCtrl::mobileTouchCamera)
      .Field("touchInputController", &TouchCameraCtrl::touchInputController)
      .Field("uiDishInfo", &TouchCameraCtrl::uiDishInfo)
      .Field("uiUnlock", &TouchCameraCtrl::uiUnlock)
      .Field("targetAspect", &TouchCameraCtrl::targetAspect)
      .Field("vector", &TouchCameraCtrl::vector);
}

engine::Event<> TouchCameraCtrl::LockedAreaAction;

namespace {
void PlayClick() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayClick();
}
}  // namespace

::UIDishInfo* TouchCameraCtrl::UIDishInfo() const { return uiDishInfo.Get(); }
::UIUnlock* TouchCameraCtrl::UIUnlock() const { return uiUnlock.Get(); }

void TouchCameraCtrl::LoadComponents() {
  BaseBehaviour::LoadComponents();
  if (!cam) cam = Object()->GetComponent<engine::Camera>();
  if (!mobileTouchCamera) mobileTouchCamera = Object()->GetComponent<engine::TouchCamera>();
  if (!touchInputController) touchInputController = Object()->GetComponent<engine::TouchInputController>();
  if (engine::Scene* scene = GetScene()) {
    if (!uiDishInfo) uiDishInfo = scene->FindObjectOfType<::UIDishInfo>(true);
    if (!uiUnlock) uiUnlock = scene->FindObjectOfType<::UIUnlock>(true);
  }
}

void TouchCameraCtrl::OnCreated() {
  BaseBehaviour::OnCreated();
  // Read before SetZoomLimits below can change the camera's size. Later fits scale from this
  // value, so an already fitted size must not land here.
  authoredSize_ = cam ? cam->OrthographicSize() : orthographicSize;
  orthographicSize = FitSize();
  SetZoomLimits(orthographicSize, orthographicSize);
  if (engine::TouchInputController* input = touchInputController.Get()) {
    // The predicate is stored in another component, so it holds a handle instead of a bare this
    // and lets input through once the handle gives null.
    const engine::Ref<TouchCameraCtrl> self(this);
    input->SetInputBlocked([self] {
      TouchCameraCtrl* ctrl = self.Get();
      return ctrl && ctrl->InputBlocked();
    });
  }
}

void TouchCameraCtrl::OnActivated() {
  BaseBehaviour::OnActivated();
  Listen(LockedAreaAction, [this] { isInputOnLockedArea = true; });
  Listen(OnHideInfo, [this] { HideInfoHandle(); });
  Listen(GameManager::OnCreateRestaurantDone, [this] { SetBoundary(); });
  Listen(engine::Screen::OnSizeChanged, [this](int, int) { FitToScreen(); });
  Listen(OpenButton::OnOpenRestaurant, [this] { StartSequence(ZoomOut()); });
  if (engine::TouchCamera* touch = mobileTouchCamera.Get())
    Listen(touch->onPickItem2D.AsEvent(), [this](engine::Collider2D* hit) { OnClick(hit); });
}

void TouchCameraCtrl::OnFirstUpdate() {
  BaseBehaviour::OnFirstUpdate();
  SetBoundary();
}

float TouchCameraCtrl::FitSize() const {
  const float aspect = engine::Screen::Aspect();
  // With 9.6 authored and a target of 0.5625, an aspect of 0.75 gives 9.6 / 1.333 = 7.2 and one of
  // 0.45 gives 9.6 / 0.8 = 12. An aspect of zero or less falls back to the authored size, which
  // avoids dividing by zero.
  return aspect > 0.0f ? authoredSize_ / (aspect / targetAspect) : authoredSize_;
}

void TouchCameraCtrl::FitToScreen() {
  const float next = FitSize();
  if (next == orthographicSize) return;
  // The limits move with the full size, so a held or easing view stays as far from it as it was.
  const float change = next - orthographicSize;
  // Set before SetZoomLimits, which measures the raise from it. Going from 9.6 to 7.2 with a hold
  // at 8.4, the change of -2.4 moves the hold to 6.0, still 1.2 below the full size.
  orthographicSize = next;
  SetZoomLimits(MinZoom() + change, MaxZoom() + change);
  ApplyScrollRange();
}

void TouchCameraCtrl::ScrollRange(float camBot, float camTop, float& low, float& high) const {
  // camBot and camTop are the centres of a 9:16 view (half height authoredSize_). A view of another
  // height reaches the same world rows: a lower one scrolls further each way, a taller one less; one
  // taller than all of it stays in the middle.
  const float extra = authoredSize_ - orthographicSize;
  // For a range of -10 to 0 with 9.6 authored, a size of 7.2 gives an extra of 2.4 and a range of
  // -12.4 to 2.4. A size of 12 gives -7.6 to -2.4. A size of 16 crosses the ends at -3.6 and -6.4,
  // so both become the middle, -5.
  low = camBot - extra;
  high = camTop + extra;
  if (low > high) low = high = (camBot + camTop) * 0.5f;
}

void TouchCameraCtrl::ApplyScrollRange() {
  const GameManager* game = GameManager::Instance();
  const ::RestaurantSO* restaurant = game ? game->RestaurantSO() : nullptr;
  engine::TouchCamera* touch = mobileTouchCamera.Get();
  if (!restaurant || !touch) return;
  float low = 0.0f, high = 0.0f;
  ScrollRange(restaurant->CamBot(), restaurant->CamTop(), low, high);
  touch->SetBoundaryMax({0.0f, high});
  touch->SetBoundaryMin({0.0f, low});
  touch->ResetCameraBoundaries();
}

void TouchCameraCtrl::SetZoomLimits(float minZoom, float maxZoom) {
  minZoom_ = minZoom;
  maxZoom_ = maxZoom;
  engine::TouchCamera* touch = mobileTouchCamera.Get();
  if (!touch) return;
  touch->SetCamZoomMin(minZoom);
  touch->SetCamZoomMax(maxZoom);
  const engine::Camera* camera = cam.Get();
  if (!camera) return;
  // A zoom about the centre would pull the top of the view down under the counter bar, and with it
  // the kitchen row a restaurant opens on; the view keeps its top edge instead (as far as the scroll
  // range allows). The raise is measured from the full size, so at the full size it is all undone.
  const float raise = std::max(0.0f, orthographicSize - camera->OrthographicSize());
  if (raise == zoomRaise_) return;
  const engine::Vec3 before = Object()->Position();
  // Moves only by the difference from the raise already applied. With a full size of 9.6, a hold
  // at 8.4 lifts the centre by 1.2; growing on to 9.0 wants a raise of 0.6, so the centre comes
  // down by 0.6.
  Object()->SetPosition({before.x, before.y + raise - zoomRaise_, before.z});
  touch->ResetCameraBoundaries();
  // The boundary reset may stop the camera short, so the distance really moved is recorded, not
  // the one asked for. If 1.2 was wanted and 0.5 was moved, the return to full size takes back
  // 0.5.
  zoomRaise_ = raise == 0.0f ? 0.0f : zoomRaise_ + (Object()->Position().y - before.y);
}

float TouchCameraCtrl::MinZoom() const {
  const engine::TouchCamera* touch = mobileTouchCamera.Get();
  return touch ? touch->CamZoomMin() : minZoom_;
}

float TouchCameraCtrl::MaxZoom() const {
  const engine::TouchCamera* touch = mobileTouchCamera.Get();
  return touch ? touch->CamZoomMax() : maxZoom_;
}

void TouchCameraCtrl::SetCamOpenRestaurant() {
  const float held = orthographicSize - kOpenZoom;
  SetZoomLimits(held, held);
}

void TouchCameraCtrl::SetBoundary() {
  const GameManager* game = GameManager::Instance();
  const ::RestaurantSO* restaurant = game ? game->RestaurantSO() : nullptr;
  if (!restaurant) return;
  // The opening view has the top edge of a 9:16 one at (0, 0), where a restaurant puts its first dish
  // in sight, as far as the scroll range allows.
  Object()->SetPosition({0.0f, authoredSize_ - orthographicSize, -10.0f});
  // The position was set outright above, so no earlier raise is left in it; a stale value would be
  // subtracted by a later SetZoomLimits.
  zoomRaise_ = 0.0f;
  ApplyScrollRange();
}

// Adds one unit of half height per second of game time, a little each frame. orthographicSize is
// read anew on each pass, so a refit during the zoom moves the end point.
engine::Sequence TouchCameraCtrl::ZoomOut() {
  float size = MinZoom();
  while (size < orthographicSize) {
    size += static_cast<float>(GetScene()->DeltaTime());
    SetZoomLimits(size, size);
    co_await engine::NextFrame();
  }
  // The last step can overshoot, say to 9.61 for a full size of 9.6, so the limits are finally set
  // to the exact size, where the raise is undone.
  SetZoomLimits(orthographicSize, orthographicSize);
}

bool TouchCameraCtrl::InputBlocked() {
  const bool blocked = InputRules();
  // A fling still coasting would carry the view on behind a popup or away from an open dish panel.
  if (blocked)
    if (engine::TouchCamera* touch = mobileTouchCamera.Get()) touch->StopMomentum();
  return blocked;
}

// Updates both input flags while deciding, so it is not a plain query: a second call in a
// releasing frame would find isShowInfo already cleared and could answer differently.
bool TouchCameraCtrl::InputRules() {
  if (isShowInfo) {
    if (engine::Input::ReleasedThisFrame()) {
      // A release after a press on a locked area keeps the panel open but uses up the mark, so the
      // next release elsewhere dismisses it.
      if (!isInputOnLockedArea) {
        if (OnHideInfo.HasSubscribers()) OnHideInfo.Raise();
        isShowInfo = false;
      }
      isInputOnLockedArea = false;
    }
    // Also true on the releasing frame, so the tap that closes a panel does not pick something
    // beneath it as well.
    return true;
  }
  const PopupManager* popups = PopupManager::Instance();
  const bool fingerDown = engine::Input::TouchCount() > 0;
  const bool blocked = (fingerDown && isInputOnLockedArea) || (popups && popups->IsShowPopup());
  if (!fingerDown) isInputOnLockedArea = false;
  return blocked;
}

void TouchCameraCtrl::HideInfoHandle() {
  if (::UIDishInfo* info = uiDishInfo.Get(); info && info->Object()->ActiveInScene()) {
    info->Object()->SetActive(false);
    return;
  }
  if (::UIUnlock* unlock = uiUnlock.Get(); unlock && unlock->Object()->ActiveInScene())
    unlock->Object()->SetActive(false);
}

void TouchCameraCtrl::CloseInfo() {
  if (!isShowInfo) return;
  if (OnHideInfo.HasSubscribers()) OnHideInfo.Raise();
  isShowInfo = false;
}

void TouchCameraCtrl::HideUnlock() {
  if (::UIUnlock* unlock = uiUnlock.Get()) unlock->Object()->SetActive(false);
  isShowInfo = false;
}

void TouchCameraCtrl::OnClick(engine::Collider2D* hit) {
  engine::SceneObject* t = hit ? hit->Object() : nullptr;
  if (!t) return;
  engine::LogInfo("mivok - click " + t->Tag());
  auto up = [](engine::SceneObject* o, int levels) {
    for (int i = 0; i < levels && o; ++i) o = o->Parent();
    return o;
  };
  if (t->CompareTag("Dish"))
    OpenDishPanel(up(t, 1));
  else if (t->CompareTag("Upgrade Dish"))
    OpenDishPanel(up(t, 2));
  else if (t->CompareTag("CookingPosition"))
    OpenDishPanel(up(t, 3));
  else if (t->CompareTag("Tip"))
    CollectTip(t);
  else if (t->CompareTag("Investor"))
    OpenInvestor(t);
  else if (t->CompareTag("BoxStaff"))
    OpenBoxStaff(t);
}

void TouchCameraCtrl::OpenDishPanel(engine::SceneObject* d) {
  PlayClick();
  // Set before the checks below, so a tap that ends in a hint or an early return also holds the
  // camera until a release clears the flag.
  isShowInfo = true;
  if (!d) return;
  const std::optional<::DishType> type = engine::ParseEnum<::DishType>(d->Name());
  if (!type) {
    engine::LogError("mivok - tapped dish \"" + d->PathName() + "\" is not named after a dish type");
    return;
  }
  const RestaurantCtrl* restaurant = RestaurantCtrl::Instance();
  DishCtrl* dish = restaurant ? restaurant->GetDishByType(*type) : nullptr;
  if (!dish) return;
  const engine::Vec3 at = d->Position() + vector;
  // A level of 0 or more shows the info panel; a negative one marks a dish still to be unlocked
  // and goes on to the price check.
  if (dish->Level() >= 0) {
    if (::UIDishInfo* info = uiDishInfo.Get()) {
      info->Object()->SetPosition(at);
      info->SetDish(dish);
    }
    return;
  }
  const GoldCtrl* gold = GoldCtrl::Instance();
  if (!gold) return;
  // Gold equal to the price is enough: at a price of 500, 499 shows the hint and 500 opens the
  // unlock panel.
  if (gold->Value() < dish->UnlockPrice()) {
    // Nothing to open yet: say what opens it instead of ignoring the tap.
    LockedHint::Show(LockedHint::Dish(dish->UnlockPrice()));
    return;
  }
  if (::UIUnlock* unlock = uiUnlock.Get()) {
    unlock->Object()->SetPosition(at);
    unlock->UnlockDish(dish);
  }
}

void TouchCameraCtrl::CollectTip(engine::SceneObject* t) {
  TipCtrl* tip = t->GetComponent<TipCtrl>();
  if (!tip) return;
  // The pile empties itself when it goes back to its pool; read it first.
  const double total = tip->TotalTip();
  const engine::SceneObject* shown = tip->Position();
  const engine::Vec3 at = shown ? shown->Position() : t->Position();
  if (GoldCtrl* gold = GoldCtrl::Instance()) gold->GoldValueChange(total);
  if (StatisticsCtrl* statistics = StatisticsCtrl::Instance()) statistics->TipCollected(total);
  if (GetGoldEffectSpawner* effect = GetGoldEffectSpawner::Instance()) effect->Spawn(at, total);
  if (TipSpawner* pool = TipSpawner::Instance()) pool->Despawn(t);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayCollectGold();
}

void TouchCameraCtrl::OpenInvestor(engine::SceneObject* t) {
  PlayClick();
  // Read before the investor goes back to its pool (its next arrival draws a new kind).
  const InvestorCtrl* investor = t->GetComponent<InvestorCtrl>();
  const InvestorType type = investor ? investor->InvestorType() : InvestorType::GOLD;
  if (InvestorSpawner* pool = InvestorSpawner::Instance()) pool->Despawn(t);
  if (PopupManager* popups = PopupManager::Instance())
    if (auto* popup = dynamic_cast<InvestorPopup*>(popups->ShowPopup(PopupName::INVESTOR)))
      popup->SetInvestorType(type);
}

void TouchCameraCtrl::OpenBoxStaff(engine::SceneObject* t) {
  // Spawning the staff and placing the smoke both use the box, so they come before it goes back to
  // its pool.
  if (BoxStaffCtrl* box = t->GetComponent<BoxStaffCtrl>()) box->SpawnStaff();
  if (SmokeEffectSpawner* smoke = SmokeEffectSpawner::Instance()) smoke->Spawn(t->Position());
  if (BoxStaffSpawner* pool = BoxStaffSpawner::Instance()) pool->Despawn(t);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayOpenChest();
}
