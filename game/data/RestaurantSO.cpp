/*
 * Binds the authored field names of dishes, restaurants and cities to their C++ members, and finds
 * a restaurant from a pair of indices. The data is nested: a CitySO lists City records, each lists
 * its restaurants, and each restaurant carries its own dishes.
 */
#include "game/data/RestaurantSO.h"

#include "engine/content/Template.h"
#include "engine/core/Fields.h"
#include "engine/render/Sprite.h"
#include "game/data/CitySO.h"
#include "game/data/UpgradeSO.h"

ENGINE_REGISTER_RECORD(Dish, void) {
  t.Field("dishType", &Dish::dishType)
      .Field("dishName", &Dish::dishName)
      .Field("unlockPrice", &Dish::unlockPrice)
      .Field("cookingTime", &Dish::cookingTime)
      .Field("price", &Dish::price)
      .Field("upgradePrice", &Dish::upgradePrice)
      .Field("dishSprite", &Dish::dishSprite)
      .Field("machineSprite", &Dish::machineSprite);
}

// The quoted names are the ones content uses, separate from the member names: template_ is bound
// as "template".
ENGINE_REGISTER_ASSET(RestaurantSO, engine::Asset) {
  t.Field("dishMaxLevel", &RestaurantSO::dishMaxLevel)
      .Field("restaurantName", &RestaurantSO::restaurantName)
      .Field("staffType", &RestaurantSO::staffType)
      .Field("upgrade", &RestaurantSO::upgrade)
      .Field("sprite", &RestaurantSO::sprite)
      .Field("template", &RestaurantSO::template_)
      .Field("renovatePrice", &RestaurantSO::renovatePrice)
      .Field("camTop", &RestaurantSO::camTop)
      .Field("camBot", &RestaurantSO::camBot)
      .Field("dishes", &RestaurantSO::dishes);
}

ENGINE_REGISTER_RECORD(City, void) {
  t.Field("cityName", &City::cityName).Field("sprite", &City::sprite).Field("restaurants", &City::restaurants);
}

ENGINE_REGISTER_ASSET(CitySO, engine::Asset) { t.Field("cities", &CitySO::cities); }

// Both indices count from 0. Each is tested for a negative value before its cast to size_t, which
// would turn -1 into a huge index; a city or restaurant out of range gives nullptr.
RestaurantSO* CitySO::GetRestaurant(int city, int restaurant) const {
  if (city < 0 || city >= static_cast<int>(cities.size())) return nullptr;
  const auto& list = cities[static_cast<size_t>(city)].Restaurants();
  if (restaurant < 0 || restaurant >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<size_t>(restaurant)];
}
