/*
 * Points a bobbing hand at the next thing a new player should tap. Each frame OnFrame asks Decide
 * for a step and its target, TargetPoint turns that target into a screen point, and the hand is
 * placed at the matching world position. Decide returns at the first condition that applies, so
 * the order of its tests is part of its meaning. Once done is set, later frames only keep the hand
 * hidden.
 */
#include "game/presentation/GuideHint.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Text.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/RestaurantCtrl.h"
#include "game/data/Prefs.h"
#include "game/data/RestaurantSO.h"
#include "game/economy/DishCtrl.h"
#include "game/presentation/TapToPlayButton.h"
#include "game/presentation/TouchCameraCtrl.h"
#include "game/presentation/TutorialManager.h"
#include "game/ui/OpenButton.h"
#include "game/ui/PopupManager.h"
#include "game/ui/UIDishInfo.h"
#include "game/ui/UIUnlock.h"
#include "game/ui/UnlockDishButton.h"
#include "game/ui/UpgradeDishButton.h"

ENGINE_REGISTER_COMPONENT(GuideHint, BaseBehaviour) {
  t.Field("hand", &GuideHint::hand)
      .Field("bobHeight", &GuideHint::bobHeight)
      .Field("bobPerSecond", &GuideHint::bobPerSecond);
}

engine::SceneSingleton<GuideHint> GuideHint::instance;

namespace {
constexpr double kPi = 3.14159265358979323846;

// Accepts null, so a child that was not found counts as not shown.
bool Shown(const engine::SceneObject* o) { return o && o->ActiveInScene(); }

template <class T>
engine::SceneObject* ActiveObjectOf(const engine::Scene& scene) {
  T* c = scene.FindObjectOfType<T>();
  return c ? c->Object() : nullptr;
}
}  // namespace

void GuideHint::OnCreated() {
  BaseBehaviour::OnCreated();
  instance = this;
}

void GuideHint::LoadComponents() {
  BaseBehaviour::LoadComponents();
  if (!hand) hand = FindChildByName("Hand");
  // Starts hidden; OnFrame shows the hand once a step and its screen point are known.
  if (engine::SceneObject* h = hand.Get()) h->SetActive(false);
}

DishCtrl* GuideHint::FirstDish() const {
  const GameManager* game = GameManager::Instance();
  const RestaurantSO* definition = game ? game->RestaurantSO() : nullptr;
  const RestaurantCtrl* restaurant = RestaurantCtrl::Instance();
  // The empty check protects front() below, which needs at least one dish.
  if (!definition || !restaurant || definition->Dishes().empty()) return nullptr;
  return restaurant->GetDishByType(definition->Dishes().front().DishType());
}

GuideStep GuideHint::Decide(engine::SceneObject*& target) {
  target = nullptr;
  engine::Scene* scene = GetScene();
  if (!scene) return GuideStep::NONE;
  // Where the guide has nothing to teach, it stops for the rest of this game.
  if (Prefs::City() != 0 || Prefs::Restaurant() != 0 || Prefs::IsTutorialUpgrade()) {
    done = true;
    return GuideStep::NONE;
  }
  if (engine::SceneObject* tap = ActiveObjectOf<TapToPlayButton>(*scene)) {
    // The whole screen takes the tap; the hand points at its words, not over the title.
    const engine::Text* label = tap->GetComponentInChildren<engine::Text>();
    // Without a text below it, the button's own object is the target.
    target = label ? label->Object() : tap;
    return GuideStep::TAP_TO_PLAY;
  }
  const PopupManager* popups = PopupManager::Instance();
  // Tested after the tap-to-play button, which belongs to the loading screen and could otherwise
  // not be pointed at while that screen is up.
  if (popups && popups->Loading() && popups->Loading()->ActiveInScene()) return GuideStep::NONE;
  if (engine::SceneObject* open = ActiveObjectOf<OpenButton>(*scene)) {
    target = open;
    return GuideStep::OPEN;
  }
  const TutorialManager* tutorial = TutorialManager::Instance();
  if (tutorial && tutorial->IsShowTutorial()) return GuideStep::NONE;
  DishCtrl* dish = FirstDish();
  if (!dish) return GuideStep::NONE;
  // Level 1 ends the guide; level 0 and negative levels go on to the steps below.
  if (dish->Level() >= 1) {
    done = true;
    return GuideStep::NONE;
  }
  // The first dish's own panel, when it is open.
  if (const TouchCameraCtrl* touch = scene->FindObjectOfType<TouchCameraCtrl>()) {
    // An unlock panel open for another dish does not match, and falls through to the IsShowInfo
    // test.
    if (const ::UIUnlock* unlock = touch->UIUnlock(); unlock && Shown(unlock->Object()) && unlock->Dish() == dish) {
      const auto* button = unlock->Object()->GetComponentInChildren<UnlockDishButton>();
      target = button ? button->Object() : nullptr;
      // With the panel open but no button found, the step is NONE; the search does not go on to
      // the world targets behind it.
      return target ? GuideStep::UNLOCK : GuideStep::NONE;
    }
    if (const ::UIDishInfo* info = touch->UIDishInfo(); info && Shown(info->Object()) && info->Dish() == dish) {
      const auto* button = info->Object()->GetComponentInChildren<UpgradeDishButton>();
      target = button ? button->Object() : nullptr;
      return target ? GuideStep::LEVEL_UP : GuideStep::NONE;
    }
    if (touch->IsShowInfo()) return GuideStep::NONE;  // another dish's panel is up
  }
  // A world target under a popup would point through it.
  if (popups && popups->IsShowPopup()) return GuideStep::NONE;
  if (engine::SceneObject* arrow = dish->Object()->FindChild("Arrow"); Shown(arrow)) {
    target = arrow;
    return GuideStep::DISH;
  }
  // Only a negative level counts as locked here. A dish at level 0 whose arrow is hidden ends in
  // NONE.
  if (engine::SceneObject* lock = dish->Object()->FindChild("Unlock"); dish->Level() < 0 && Shown(lock)) {
    target = lock;
    return GuideStep::DISH;
  }
  return GuideStep::NONE;
}

bool GuideHint::TargetPoint(engine::SceneObject* target, engine::Vec2& screen) const {
  // A target with a rectangle is measured in screen space directly, so this branch needs no
  // camera.
  if (const engine::RectTransform* rect = engine::RectTransform::Of(target)) {
    screen = rect->ScreenRect().Center();
    return true;
  }
  const engine::Camera* cam = engine::Camera::Main();
  if (!cam) return false;
  // A world thing is tapped on its collider, which sits a little above the object's point.
  engine::Vec3 at = target->Position();
  if (const auto* box = target->GetComponent<engine::BoxCollider2D>()) {
    // Bounds with x 2, y 3, width 1 and height 2 give the centre (2.5, 4).
    const engine::Rect b = box->Bounds();
    at = {b.x + b.width / 2, b.y + b.height / 2, 0};
  }
  screen = cam->WorldToScreen(at);
  return true;
}

void GuideHint::OnFrame() {
  engine::SceneObject* h = hand.Get();
  if (done) {
    if (h && h->ActiveSelf()) h->SetActive(false);
    step = GuideStep::NONE;
    return;
  }
  engine::SceneObject* target = nullptr;
  step = Decide(target);
  const engine::Camera* cam = engine::Camera::Main();
  // TargetPoint must stay last: it needs a target that is not null, and it writes pointed.
  if (step == GuideStep::NONE || !target || !cam || !TargetPoint(target, pointed)) {
    step = GuideStep::NONE;
    if (h && h->ActiveSelf()) h->SetActive(false);
    return;
  }
  // Without a hand object, step and pointed are still set, so the accessors report what is due.
  if (!h) return;
  if (!h->ActiveSelf()) h->SetActive(true);
  // Rests on the point at the bottom of each bob, so a glance at any moment shows where to tap.
  const double phase = GetScene()->Time() * bobPerSecond * 2.0 * kPi;
  // The cosine turns the phase into a rise between 0 and bobHeight. With the default 0.3 it is 0
  // at the start of a cycle, 0.15 after a quarter, 0.3 at the half and 0 again at the end.
  const float rise = bobHeight * static_cast<float>(0.5 - 0.5 * std::cos(phase));
  engine::Vec3 at = cam->ScreenToWorld(pointed);
  // The rise is added after the conversion, in world units, so pointed remains the resting point.
  at.y += rise;
  at.z = 0.0f;
  h->SetPosition(at);
}
