#pragma once
// A small game for the economy tests: the game manager, the economy controllers and two restaurants of
// one city ("Diner", then "Cafe"), each built from a template with a menu whose dishes have machine
// spots. Content is text, so each test can change what it needs (dish values, the maximum level, the
// upgrade list, the vault tables) before Start().
//
//   EconomyWorld e;
//   e.dinerMaxLevel = 10;
//   ASSERT_TRUE(e.Start()) << e.Error();
//   e.Frames(1);                         // the restaurant's first frame: dish levels restored
//   DishCtrl* soda = e.Dish(DishType::Soda);
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "game/core/GameManager.h"
#include "game/core/RestaurantCtrl.h"
#include "game/data/DishType.h"
#include "game/data/RestaurantSO.h"
#include "game/economy/BoostCtrl.h"
#include "game/economy/DishCtrl.h"
#include "game/economy/GemCtrl.h"
#include "game/economy/GoldCtrl.h"
#include "game/economy/MenuCtrl.h"
#include "game/economy/UpgradeCtrl.h"
#include "game/economy/VaultCtrl.h"
#include "tests/game/GameTestWorld.h"
#include "tests/game/TestContent.h"

class EconomyWorld {
 public:
  // Content knobs, read by Start().
  int dinerMaxLevel = 60;
  std::string starLevels = "[10, 25, 50]";
  // Menu of the Diner: Soda (price 10, cost 5, unlock 20, 4 s), Fries (7, 3, 50, 7 s), Pizza (5, 2, 80, 2 s).
  std::string dinerDishes = R"([
      {"dishType": "Soda", "price": 10, "upgradePrice": 5, "unlockPrice": 20, "cookingTime": 4,
       "dishSprite": "SodaSprite", "machineSprite": "SodaMachine"},
      {"dishType": "Fries", "price": 7, "upgradePrice": 3, "unlockPrice": 50, "cookingTime": 7},
      {"dishType": "Pizza", "price": 5, "upgradePrice": 2, "unlockPrice": 80, "cookingTime": 2}])";
  std::string dinerUpgrades = R"([
      {"title": "Chef", "price": 100, "upgradeEnum": "CHEF", "value": 1},
      {"class": "UpgradeDish", "title": "Soda x2", "price": 200, "upgradeEnum": "MULTI_PROFIT", "value": 2,
       "dishType": "Soda"},
      {"title": "Faster staff", "price": 300, "upgradeEnum": "STAFF_WALK_FASTER"}])";
  double cafeRenovatePrice = 1000;
  // Extra fields of the dish template's DishCtrl, e.g. R"(, "multiProfit": 1.5)".
  std::string dishCtrlFields;
  // Values of the eleven vault items by slot: level 0 (locked), 1, 2. Prices of levels 1 and 2.
  std::vector<std::vector<float>> vaultValues = {{5, 10, 15},     {1, 1.5f, 2}, {10, 20, 30},  {1, 1.25f, 1.5f},
                                                 {1, 2, 3},       {1, 1.5f, 2}, {1, 2, 3},     {1, 1.5f, 2},
                                                 {1, 1.1f, 1.2f}, {1, 2, 4},    {10, 200, 500}};
  std::vector<float> vaultPrices = {15, 40};

  bool Start() {
    if (!LoadContent()) return false;
    return w.StartScene("Game");
  }
  std::string Error() const { return w.Error(); }

  void Frames(int n) { w.Run(n); }
  void Seconds(double s) { w.RunSeconds(s); }

  GoldCtrl& Gold() { return *GoldCtrl::Instance(); }
  GemCtrl& Gem() { return *GemCtrl::Instance(); }
  VaultCtrl& Vault() { return *VaultCtrl::Instance(); }
  BoostCtrl& Boost() { return *BoostCtrl::Instance(); }
  UpgradeCtrl& Upgrades() { return *UpgradeCtrl::Instance(); }
  MenuCtrl& Menu() { return *RestaurantCtrl::Instance()->MenuCtrl(); }
  DishCtrl* Dish(DishType type) { return Menu().GetDishByType(type); }
  VaultSO* VaultItem(size_t slot) { return Vault().Vaults()[slot]; }

  GameTestWorld w;

 private:
  bool LoadContent() {
    for (const char* name : {"SodaSprite", "SodaMachine"}) {
      auto sprite = std::make_unique<engine::Sprite>();
      sprite->SetName(name);
      w.assets.Add(std::move(sprite));
    }
    std::string vaultNames;
    for (size_t slot = 0; slot < vaultValues.size(); ++slot) {
      std::string entries;
      for (size_t level = 0; level < vaultValues[slot].size(); ++level) {
        const float price = level == 0 ? 0.0f : vaultPrices[(level - 1) % vaultPrices.size()];
        entries += (level ? ", " : "") + std::string(R"({"priceUpgrade": )") + std::to_string(price) +
                   R"(, "value": )" + std::to_string(vaultValues[slot][level]) + "}";
      }
      const std::string name = "Vault" + std::to_string(slot);
      if (!w.Load("data", name,
                  R"({"class": "VaultSO", "title": "T)" + std::to_string(slot) + R"(", "vaults": [)" + entries + "]}"))
        return false;
      vaultNames += (slot ? ", \"" : "\"") + name + "\"";
    }
    return w.Load("data", "Stars", R"({"class": "StarSO", "levelStar": )" + starLevels + "}") &&
           w.Load("data", "DinerUpgrades", R"({"class": "UpgradeSO", "upgrades": )" + dinerUpgrades + "}") &&
           w.Load("data", "CafeUpgrades", R"({"class": "UpgradeSO", "upgrades": []})") &&
           w.Load("data", "Diner",
                  R"({"class": "RestaurantSO", "restaurantName": "Diner", "template": "DinerTpl", "dishMaxLevel": 1,
                      "upgrade": "DinerUpgrades", "dishes": )" +
                      dinerDishes + "}") &&
           w.Load("data", "Cafe",
                  R"({"class": "RestaurantSO", "restaurantName": "Cafe", "template": "CafeTpl", "dishMaxLevel": 10,
                      "upgrade": "CafeUpgrades", "renovatePrice": )" +
                      std::to_string(cafeRenovatePrice) + R"(, "dishes": [{"dishType": "Burger", "price": 50}]})") &&
           w.Load("data", "Cities", R"({"class": "CitySO", "cities": [
                      {"cityName": "One", "restaurants": ["Diner", "Cafe"]}]})") &&
           w.Load("template", "DinerTpl", RestaurantTemplate("Diner")) &&
           w.Load("template", "CafeTpl", RestaurantTemplate("Cafe")) && w.Load("scene", "Game", R"({"objects": [
                      {"name": "GameManager", "components": [{"class": "GameManager", "citySO": "Cities"}]},
                      {"name": "Economy", "components": [{"class": "GoldCtrl"}, {"class": "GemCtrl"},
                          {"class": "VaultCtrl", "vaults": [)" + vaultNames + R"(]},
                          {"class": "BoostCtrl"}, {"class": "UpgradeCtrl"}]}]})") &&
           w.Finish() && SetDinerMaxLevel();
  }
  // Set after loading: some tests run dish tables past the last star threshold, which the content
  // rules refuse in authored content.
  bool SetDinerMaxLevel() {
    RestaurantSO* diner = w.assets.Find<RestaurantSO>("Diner");
    if (diner) diner->SetDishMaxLevel(dinerMaxLevel);
    return diner != nullptr;
  }

  // The small test restaurant with `dishCtrlFields` on its dish template.
  std::string RestaurantTemplate(const std::string& definition) const {
    return testcontent::SmallRestaurant(definition, dishCtrlFields);
  }
};
