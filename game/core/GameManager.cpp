/*
 * Turns the saved city and restaurant numbers into a running restaurant. At creation the manager
 * publishes itself and calls CreateRestaurant, which looks the pair up in citySO, instantiates the
 * template and keeps restaurantSO, restaurantSOAfter and the object handle for the other methods.
 * Renovate changes the saved numbers while the old restaurant still stands, empties the pools, and
 * schedules DestroyRestaurant and then CreateNewRestaurant. The renovationHeld flag links the two
 * halves: Renovate sets it, and the next CreateRestaurant uses it to save the held changes. The
 * two loading events lead to the opening popup.
 */
#include "game/core/GameManager.h"

#include <string>

#include "engine/content/Template.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "game/base/GameEvents.h"
#include "game/base/GameScreens.h"
#include "game/core/BoxStaffSpawner.h"
#include "game/core/CharSpawner.h"
#include "game/core/CircleProgressSpawner.h"
#include "game/core/ConversationSpawner.h"
#include "game/core/CustomerOrderBubbleSpawner.h"
#include "game/core/CustomerSpawner.h"
#include "game/core/SleepEffectSpawner.h"
#include "game/core/StaffSpawner.h"
#include "game/data/CitySO.h"
#include "game/data/Constant.h"
#include "game/data/DisplaySettings.h"
#include "game/data/Prefs.h"
#include "game/data/RestaurantSO.h"
#include "game/economy/GoldCtrl.h"
#include "game/economy/InvestorSpawner.h"
#include "game/economy/StatisticsCtrl.h"
#include "game/economy/UpgradeCtrl.h"
#include "game/economy/VaultCtrl.h"
#include "game/effects/CookingDoneEffectSpawner.h"

ENGINE_REGISTER_COMPONENT(GameManager, BaseBehaviour) {
  t.Field("citySO", &GameManager::citySO)
      .Field("uiDishInfo", &GameManager::uiDishInfo)
      .Field("uiGoldGem", &GameManager::uiGoldGem)
      .Field("touchCameraCtrl", &GameManager::touchCameraCtrl);
}

engine::SceneSingleton<GameManager> GameManager::instance;
engine::Event<> GameManager::OnCreateRestaurantDone;

namespace {
constexpr float kOpenZoom = 1.2f;

template <class Pool>
void DeSpawnAllOf() {
  if (Pool* pool = Pool::Instance()) pool->DeSpawnAll();
}
}  // namespace

void GameManager::LoadComponents() {
  BaseBehaviour::LoadComponents();
  engine::Scene* scene = GetScene();
  if (!scene) return;
  GameScreens* screens = GameScreens::Current();
  if (!uiDishInfo && screens) uiDishInfo = screens->FindDishInfo(*scene);
  if (!uiGoldGem) uiGoldGem = scene->Find("GoldGemPanel", true);
  if (!touchCameraCtrl && screens) touchCameraCtrl = screens->FindTouchCamera(*scene);
}

void GameManager::OnCreated() {
  BaseBehaviour::OnCreated();
  GetScene()->SetTargetFrameRate(60);
  // Set before CreateRestaurant below, so code that runs while the restaurant is being built can
  // already reach the manager through Instance().
  instance = this;
  DisplaySettings::Apply();  // the saved notation and text size, before any amount is written
  CreateRestaurant(true);
}

void GameManager::OnActivated() {
  Listen(GameEvents::OnLoadingDone, [this] { LoadingDoneHandle(); });
  Listen(GameEvents::OnRenovateLoadingDone, [this] { RenovateLoadingDoneHandle(); });
}

void GameManager::CreateRestaurant(bool atStartup) {
  // A renovation's changes were held back from saving (see Renovate); once the new restaurant is built,
  // or could not be, the step is over and they are saved together, in one transaction.
  struct SaveRenovation {
    bool held;
    // A destructor, so that each early return below releases the held keys too; at start-up, or
    // without a renovation, held is false and nothing is saved here.
    ~SaveRenovation() {
      if (!held) return;
      engine::KeyValueStore& store = engine::KeyValueStore::Current();
      store.ReleaseHeld();
      store.Save();
    }
  } saveRenovation{!atStartup && renovationHeld};
  // Cleared only after the guard has copied it, so a later CreateRestaurant does not release and
  // save a second time.
  renovationHeld = false;
  if (!citySO) {
    engine::LogError("mivok - CreateRestaurant: the game manager has no city list");
    return;
  }
  restaurantSO = citySO->GetRestaurant(Prefs::City(), Prefs::Restaurant());
  if (!restaurantSO) {
    // A hand-edited or outdated save: start over at the first restaurant rather than fail.
    engine::LogWarning("mivok - saved city " + std::to_string(Prefs::City()) + " / restaurant " +
                       std::to_string(Prefs::Restaurant()) +
                       " is not in the city list; falling back to the first restaurant");
    Prefs::SetCity(0);
    Prefs::SetRestaurant(0);
    restaurantSO = citySO->GetRestaurant(0, 0);
    if (!restaurantSO) {
      engine::LogError("mivok - CreateRestaurant: the city list has no restaurant");
      return;
    }
  }
  // Relies on the lookup above having succeeded: Prefs::City() is used as an index with no check
  // of its own.
  const auto& list = citySO->Cities()[static_cast<size_t>(Prefs::City())].Restaurants();
  const int index = Prefs::Restaurant();
  // The last restaurant of a city gets nullptr, even when another city follows: with 3
  // restaurants, index 1 gives list[2], while index 2 fails 2 < 2.
  restaurantSOAfter = index < static_cast<int>(list.size()) - 1 ? list[static_cast<size_t>(index) + 1] : nullptr;

  engine::Template* tpl = restaurantSO->Template();
  if (!tpl || !tpl->Root()) {
    engine::LogError("mivok - CreateRestaurant: restaurant " + restaurantSO->Name() + " has no template");
    return;
  }
  engine::SceneObject* made = GetScene()->Instantiate(*tpl->Root(), nullptr);
  if (!made) return;
  made->SetName(restaurantSO->RestaurantName());
  restaurant = made;

  // The saved name tells a restaurant that is new to the player from one being reloaded; a reload
  // leaves here and keeps its gold.
  if (Prefs::RestaurantName() == restaurantSO->RestaurantName()) return;
  Prefs::SetRestaurantName(restaurantSO->RestaurantName());
  // Gold restarts only on a build after start-up; a first launch also gets this far but keeps the
  // gold it has.
  if (!atStartup)
    if (GoldCtrl* gold = GoldCtrl::Instance())
      if (VaultCtrl* vault = VaultCtrl::Instance()) gold->SetGoldValue(static_cast<double>(vault->GetStartGold()));
  if (OnCreateRestaurantDone.HasSubscribers()) OnCreateRestaurantDone.Raise();
}

void GameManager::DestroyRestaurant() {
  if (engine::SceneObject* r = restaurant.Get()) GetScene()->Destroy(r);
  restaurant.Reset();
}

void GameManager::ResetLevelDish() {
  if (!restaurantSO) return;
  // restaurantSO is replaced only in CreateRestaurant, so when Renovate calls this it still names
  // the old restaurant, whose dishes are the ones reset.
  for (const Dish& dish : restaurantSO->Dishes()) Prefs::SetLevelDish(dish.DishType(), -1);
}

void GameManager::ShowOpenPopup() {
  GameScreens* screens = GameScreens::Current();
  if (!screens) return;
  if (BaseBehaviour* cam = touchCameraCtrl.Get()) screens->HoldCameraCloser(*cam, kOpenZoom);
  if (restaurantSO) screens->ShowOpenPopup(restaurantSO->RestaurantName(), restaurantSO->Sprite());
}

void GameManager::Renovate() {
  if (!citySO || !restaurantSO) return;
  const int city = Prefs::City();
  const int cityCount = static_cast<int>(citySO->Cities().size());
  const int restaurantCount = city >= 0 && city < cityCount
                                  ? static_cast<int>(citySO->Cities()[static_cast<size_t>(city)].Restaurants().size())
                                  : 0;
  // After the very last restaurant there is nowhere to go; the screens never offer it, and a call here
  // must not leave the saved city pointing at no city.
  if (Prefs::Restaurant() >= restaurantCount - 1 && city >= cityCount - 1) {
    engine::LogWarning("mivok - Renovate: this is the last restaurant of the last city; nothing to renovate to");
    return;
  }

  // Everything the renovation changes in saved state (here, and the name and start gold written when
  // the new restaurant is built a second later) is held back from saving until then and saved as one
  // step: a game closed or killed in between starts again before the renovation, never halfway.
  engine::KeyValueStore& store = engine::KeyValueStore::Current();
  store.HoldChanges(true);
  // These two are held by name because CreateRestaurant writes them later, after
  // HoldChanges(false) below has already been called.
  store.HoldKey(Prefs::RESTAURANT_NAME);
  store.HoldKey(Prefs::GOLD);
  renovationHeld = true;

  if (GameScreens* screens = GameScreens::Current()) screens->ShowRenovateLoading();
  if (engine::SceneObject* panel = uiGoldGem.Get()) panel->SetActive(false);
  if (BaseBehaviour* info = uiDishInfo.Get()) info->Object()->SetActive(false);

  Prefs::SetChefSpeed(Constant::DEFAULT_SPEED);
  Prefs::SetCustomerSpeed(Constant::DEFAULT_SPEED);
  Prefs::SetStaffSpeed(Constant::DEFAULT_SPEED);
  ResetLevelDish();
  if (UpgradeCtrl* upgrades = UpgradeCtrl::Instance()) upgrades->Renovate();

  DeSpawnAllOf<CharSpawner>();
  DeSpawnAllOf<BoxStaffSpawner>();
  DeSpawnAllOf<CustomerSpawner>();
  DeSpawnAllOf<StaffSpawner>();
  DeSpawnAllOf<SleepEffectSpawner>();
  DeSpawnAllOf<CircleProgressSpawner>();
  DeSpawnAllOf<CustomerOrderBubbleSpawner>();
  DeSpawnAllOf<ConversationSpawner>();
  DeSpawnAllOf<InvestorSpawner>();
  DeSpawnAllOf<CookingDoneEffectSpawner>();

  // With 3 restaurants, 0 and 1 step to the next number, while 2 moves to restaurant 0 of the
  // following city.
  if (Prefs::Restaurant() < restaurantCount - 1) {
    Prefs::SetRestaurant(Prefs::Restaurant() + 1);
  } else {
    Prefs::SetCity(city + 1);
    Prefs::SetRestaurant(0);
  }
  if (StatisticsCtrl* statistics = StatisticsCtrl::Instance()) statistics->Renovated();
  store.HoldChanges(false);
  // Destruction has to come first: CreateRestaurant overwrites the restaurant handle, so a later
  // DestroyRestaurant would remove the new one and leave the old one in the scene.
  Schedule(0.5, [this] { DestroyRestaurant(); });
  Schedule(1.0, [this] { CreateNewRestaurant(); });
}

void GameManager::LoadingDoneHandle() {
  if (restaurantSO && !Prefs::IsOpenRestaurant(restaurantSO->Name())) ShowOpenPopup();
}

void GameManager::RenovateLoadingDoneHandle() {
  if (engine::SceneObject* panel = uiGoldGem.Get()) panel->SetActive(true);
  ShowOpenPopup();
}
