#pragma once
// The city list: cities in order, each with its restaurants in the order they are reached. The saved
// city and restaurant indices point into it.
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Reflection.h"

namespace engine {
class Sprite;
}
class RestaurantSO;

class City {
  ENGINE_REFLECT(City)

 public:
  const std::string& CityName() const { return cityName; }
  void SetCityName(std::string v) { cityName = std::move(v); }
  engine::Sprite* Sprite() const { return sprite; }
  void SetSprite(engine::Sprite* v) { sprite = v; }
  const std::vector<RestaurantSO*>& Restaurants() const { return restaurants; }
  void SetRestaurants(std::vector<RestaurantSO*> v) { restaurants = std::move(v); }

 private:
  std::string cityName;
  engine::Sprite* sprite = nullptr;
  std::vector<RestaurantSO*> restaurants;
};

class CitySO : public engine::Asset {
  ENGINE_REFLECT(CitySO)

 public:
  const std::vector<City>& Cities() const { return cities; }
  void SetCities(std::vector<City> v) { cities = std::move(v); }

  // The restaurant at (city, restaurant), or nullptr when either index points at no entry.
  RestaurantSO* GetRestaurant(int city, int restaurant) const;

 private:
  std::vector<City> cities;
};
