#pragma once
// Pieces of content text the small test games build their scenes from, so every world describes the
// same pool or restaurant the same way.
#include <string>

namespace testcontent {

// The toast pool: a ToastSpawner with one Toast template (its "Message" text) and a holder.
inline std::string ToastSpawnerRoot() {
  return R"({"name": "ToastSpawner", "components": [{"class": "ToastSpawner"}], "children": [
      {"name": "Templates", "children": [
        {"name": "Toast", "components": [{"class": "Toast"}], "children": [
          {"name": "Message", "components": [{"class": "Text"}]}]}]},
      {"name": "Holder"}]})";
}

// The main camera at z = -10 with the game's orthographic size.
inline std::string MainCameraRoot() {
  return R"({"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
      "components": [{"class": "Camera", "orthographicSize": 9.6}]})";
}

// The wallet, the vault (its items named by `vaultNames`, a comma-separated list of quoted names) and
// the upgrade controller, one object each: children of a "Controllers" root.
inline std::string WalletControllers(const std::string& vaultNames) {
  return R"({"name": "GoldCtrl", "components": [{"class": "GoldCtrl"}]},
      {"name": "GemCtrl", "components": [{"class": "GemCtrl"}]},
      {"name": "VaultCtrl", "components": [{"class": "VaultCtrl", "vaults": [)" +
         vaultNames + R"(]}]},
      {"name": "UpgradeCtrl", "components": [{"class": "UpgradeCtrl"}]})";
}

// A restaurant of `definition`: its controller at the root and the menu, whose dish template has a
// picture, the two markers and machine spots (`dishCtrlFields` is spliced into its DishCtrl, stars
// from "Stars"); a seat, a rest place and a door, the least a restaurant may have; `moreChildren`
// (comma-first JSON nodes) after them.
inline std::string SmallRestaurant(const std::string& definition, const std::string& dishCtrlFields = "",
                                   const std::string& moreChildren = "") {
  return R"({"name": "Restaurant", "components": [{"class": "RestaurantCtrl", "restaurantSO": ")" + definition +
         R"("}], "children": [
      {"name": "Menu", "components": [{"class": "MenuCtrl"}], "children": [
        {"name": "Template", "children": [
          {"name": "Dish", "components": [{"class": "DishCtrl", "starSO": "Stars")" +
         dishCtrlFields + R"(}], "children": [
            {"name": "Sprite", "components": [{"class": "SpriteRenderer"}]},
            {"name": "Unlock"}, {"name": "Upgrade"},
            {"name": "Machines", "components": [{"class": "CookingPositionCtrl"}], "children": [
              {"name": "Template", "children": [
                {"name": "Machine", "components": [{"class": "SpriteRenderer"}, {"class": "PositionCooking"}],
                 "children": [{"name": "Cook"}]}]},
              {"name": "Position"}]}]}]},
        {"name": "Dishes"}]},
      {"name": "Seats", "components": [{"class": "ListSeatPositionCtrl"}], "children": [
        {"name": "Seat", "components": [{"class": "SeatPositionCtrl"}]}]},
      {"name": "FreeCheffPosition", "children": [{"name": "Rest"}]},
      {"name": "CustomerSpawnPosition", "children": [{"name": "Door"}]})" +
         moreChildren + "]}";
}

}  // namespace testcontent
