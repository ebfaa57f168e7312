#pragma once
// The real game for screen tests: every file of content/ plus, where a test needs other numbers, a
// test restaurant ("TestDiner", a copy of the Snack Bar with its own definition) and a city list of
// its own. The scene is the game scene with the scene's camera and canvas templates, so the screens
// are the real templates and every lookup by name runs against real content.
//
//   ScreensWorld s;
//   s.dinerMaxLevel = 60;              // optional: play in the test restaurant
//   ASSERT_TRUE(s.Start()) << s.Error();
//   s.PassLoading();                   // bar, tap to play, the opening popup's button
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "game/core/GameManager.h"
#include "game/core/RestaurantCtrl.h"
#include "game/economy/DishCtrl.h"
#include "game/economy/GemCtrl.h"
#include "game/economy/GoldCtrl.h"
#include "game/economy/MenuCtrl.h"
#include "game/economy/UpgradeCtrl.h"
#include "game/effects/UpgradeDishEffectSpawner.h"
#include "game/ui/PopupManager.h"
#include "tests/game/ui/UiTestWorld.h"

class ScreensWorld : public UiTestWorld {
 public:
  static constexpr const char* kScene = "ScreensGame";

  // 0: the real Snack Bar; otherwise the first restaurant is "TestDiner" with this maximum level.
  int dinerMaxLevel = 0;
  std::string testStars = "[10, 25, 50]";

  bool Start() { return Prepare() && Begin(); }
  // Loads the content (saved state and assets can be looked at or set up before Begin()).
  bool Prepare() {
    if (!LoadFolder("content")) return false;
    if (dinerMaxLevel > 0 && !LoadTestRestaurant()) return false;
    if (!LoadScene()) return false;
    return Finish();
  }
  bool Begin() { return StartScene(kScene); }

  // The loading bar's 3 s, the tap on the screen, and for a restaurant never opened its button.
  void PassLoading() {
    IdleSeconds(3.2);
    Tap({540, 960});
    Idle(2);
    if (engine::SceneObject* open = Find("OpenButton"); open && open->ActiveInScene()) {
      Tap(CentreOf(open));
      IdleSeconds(1.5);  // the hide clip and the zoom-out
    }
  }

  // A world object's screen point through the main camera.
  static engine::Vec2 ScreenOfWorld(engine::Vec3 world);
  // Taps the world object `path` ("Soda/Spot": the first object named Soda, then its descendant).
  bool TapWorld(std::string_view path);
  // Taps a world object: the centre of its box collider where it has one, else its point.
  void TapWorld(const engine::SceneObject* o);

  double Gold() const { return GoldCtrl::Instance()->Value(); }
  void SetGold(double g) { GoldCtrl::Instance()->SetGoldValue(g); }
  DishCtrl* Dish(::DishType type) const { return RestaurantCtrl::Instance()->GetDishByType(type); }
  // The dish panel's level-up effects showing now, by name (UpgradeDishEffectSpawner::UpgradeDishEffect,
  // UpStarEffect).
  static int LevelUpEffectsShown(std::string_view name) {
    int n = 0;
    const engine::SceneObject* holder = UpgradeDishEffectSpawner::Instance()->Holder();
    for (size_t i = 0; i < holder->ChildCount(); ++i)
      if (holder->Child(i)->Name() == name && holder->Child(i)->ActiveSelf()) ++n;
    return n;
  }
  PopupManager& Popups() const { return *PopupManager::Instance(); }
  bool Shown(std::string_view name) {
    engine::SceneObject* o = Find(name);
    return o && o->ActiveInScene();
  }

 private:
  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  bool LoadTestRestaurant() {
    nlohmann::json so = nlohmann::json::parse(ReadFile("content/data/restaurants/SnackBar.json"), nullptr, false);
    nlohmann::json tpl =
        nlohmann::json::parse(ReadFile("content/templates/restaurants/Restaurant_SnackBar.json"), nullptr, false);
    if (so.is_discarded() || tpl.is_discarded()) return false;
    so["restaurantName"] = "Test Diner";
    so["template"] = "TestDinerTpl";
    so["dishMaxLevel"] = dinerMaxLevel;
    for (auto& c : tpl["components"])
      if (c.value("class", "") == "RestaurantCtrl") c["restaurantSO"] = "TestDiner";
    for (auto& c : tpl["children"])
      if (c.value("name", "") == "Menu")
        for (auto& station : c["children"][0]["children"])
          if (station.contains("template")) {
            // A station of our own whose dish controller reads the test star table.
            nlohmann::json copy = nlohmann::json::parse(
                ReadFile("content/templates/restaurants/" + station["template"].get<std::string>() + ".json"), nullptr,
                false);
            for (auto& comp : copy["components"])
              if (comp.value("class", "") == "DishCtrl") comp["starSO"] = "TestStars";
            station = copy;
          }
    return Load("data", "TestStars", R"({"class": "StarSO", "levelStar": )" + testStars + "}") &&
           Load("data", "TestDiner", so.dump()) && Load("template", "TestDinerTpl", tpl.dump()) &&
           Load("data", "TestCities",
                R"({"class": "CitySO", "cities": [{"cityName": "Test", "restaurants": ["TestDiner", "Diner"]}]})");
  }

  bool LoadScene() {
    nlohmann::json scene = nlohmann::json::parse(ReadFile("content/scenes/Game.json"), nullptr, false);
    if (scene.is_discarded()) return false;
    nlohmann::json objects = nlohmann::json::array();
    bool hasCanvas = false, hasCamera = false;
    for (auto& o : scene["objects"]) {
      const std::string tplName = o.value("template", "");
      hasCanvas |= tplName == "SceneCanvas";
      hasCamera |= tplName == "SceneCamera";
      if (o.value("name", "") == "Main Camera" && tplName.empty()) continue;  // the camera template replaces it
      if (dinerMaxLevel > 0 && o.contains("components"))
        for (auto& c : o["components"])
          if (c.value("class", "") == "GameManager") c["citySO"] = "TestCities";
      objects.push_back(o);
    }
    if (!hasCamera) objects.push_back({{"template", "SceneCamera"}});
    if (!hasCanvas) objects.push_back({{"template", "SceneCanvas"}});
    return Load("scene", kScene, nlohmann::json{{"objects", objects}}.dump());
  }
};

inline engine::Vec2 ScreensWorld::ScreenOfWorld(engine::Vec3 world) {
  const engine::Camera* cam = engine::Camera::Main();
  return cam ? cam->WorldToScreen(world) : engine::Vec2{};
}

inline bool ScreensWorld::TapWorld(std::string_view path) {
  const auto slash = path.find('/');
  engine::SceneObject* o = Find(path.substr(0, slash));
  if (o && slash != std::string_view::npos) o = o->FindChild(path.substr(slash + 1));
  if (!o) return false;
  TapWorld(o);
  return true;
}

inline void ScreensWorld::TapWorld(const engine::SceneObject* o) {
  // Colliders sit a little above their object's point; aim at the collider's centre.
  engine::Vec3 at = o->Position();
  if (const auto* box = o->GetComponent<engine::BoxCollider2D>()) {
    const engine::Rect b = box->Bounds();
    at = {b.x + b.width / 2, b.y + b.height / 2, 0};
  }
  Tap(ScreenOfWorld(at));
}
