#pragma once
// Decides which restaurant is current, builds it from its template at start-up, and replaces it by the
// next one of the city on renovation. Lives as long as the game scene; the restaurant underneath it
// changes at every renovation.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/base/BaseBehaviour.h"

class CitySO;
class RestaurantSO;

class GameManager : public BaseBehaviour {
  ENGINE_REFLECT(GameManager)

 public:
  static GameManager* Instance() { return instance.Get(); }

  // Raised at the end of CreateRestaurant when the restaurant just built is not the one whose name is
  // saved: the very first launch and every renovation; not on an ordinary launch.
  static engine::Event<> OnCreateRestaurantDone;

  ::RestaurantSO* RestaurantSO() const { return restaurantSO; }
  ::RestaurantSO* RestaurantSOAfter() const { return restaurantSOAfter; }
  bool IsLoadingDone() const { return isLoadingDone; }
  void SetIsLoadingDone(bool v) { isLoadingDone = v; }
  ::CitySO* CitySO() const { return citySO; }
  engine::SceneObject* Restaurant() const { return restaurant.Get(); }

  void OnCreated() override;
  void OnActivated() override;
  void LoadComponents() override;

  // Holds the camera 1.2 units closer and shows the opening popup for the current restaurant.
  void ShowOpenPopup();
  // Moves the player on to the next restaurant (called by the renovation screen's confirm button).
  // Its saved changes are held back until the next restaurant is built, then saved in one step.
  void Renovate();

  void CreateRestaurant(bool atStartup);
  void CreateNewRestaurant() { CreateRestaurant(false); }
  void DestroyRestaurant();
  void ResetLevelDish();

  void LoadingDoneHandle();
  void RenovateLoadingDoneHandle();

 private:
  static engine::Ref<GameManager> instance;

  ::CitySO* citySO = nullptr;
  engine::Ref<BaseBehaviour> uiDishInfo;  // the dish panel (UIDishInfo)
  engine::ObjectRef uiGoldGem;
  engine::Ref<BaseBehaviour> touchCameraCtrl;  // the camera (TouchCameraCtrl)
  bool isLoadingDone = false;
  bool renovationHeld = false;  // a renovation's saved changes wait for CreateRestaurant
  ::RestaurantSO* restaurantSO = nullptr;
  ::RestaurantSO* restaurantSOAfter = nullptr;
  engine::ObjectRef restaurant;
};
