#pragma once
// A small headless game for the tests of the vault, renovation, map, tutorial, settings and rating
// screens: a UI canvas ("Canvas" with "MainUI") and a popup manager whose list the test gives, the
// wallet, the vault (items from `vaultTables`), the upgrade controller, the tutorial manager, a toast
// pool and a camera, built from content text. Tests add their own templates and scene roots, then
// Start(). Buttons are pressed through the pointer path a finger takes (Tap).
//
//   Screens2World s;
//   s.Popup("VAULT", "VaultPopup", VaultPopupJson());
//   ASSERT_TRUE(s.Start()) << s.Error();
//   s.Show(PopupName::VAULT);
//   s.Tap("UnlockVaultButton");
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/GemCtrl.h"
#include "game/economy/GoldCtrl.h"
#include "game/economy/UpgradeCtrl.h"
#include "game/economy/VaultCtrl.h"
#include "game/effects/Toast.h"
#include "game/effects/ToastSpawner.h"
#include "game/presentation/TutorialManager.h"
#include "game/ui/BasePopup.h"
#include "game/ui/PopupManager.h"
#include "tests/game/GameTestWorld.h"
#include "tests/game/TestContent.h"

class Screens2World {
 public:
  // Per vault item: {value, price} per level; item i is named "Vault<i>" with sprite "VaultSprite<i>",
  // description "Bonus {0}" and upgrade text "x{0}".
  struct Level {
    float value;
    float price;
  };
  std::vector<std::vector<Level>> vaultTables = {
      {{5, 0}, {15, 0}, {25, 5}, {35, 10}},
      {{1, 0}, {1.5f, 20}, {2, 40}},
      {{10, 0}, {500, 30}, {2500, 60}},
  };
  // Extra fields of the tutorial manager (templates, tip jar), e.g. R"(, "tipJar": "Vault0")".
  std::string tutorialFields;

  Screens2World() {
    engine::AudioDevice::SetCurrent(&audio);
    engine::Screen::Set(1080, 1920);
    engine::Screen::SetSafeArea({0, 0, 1080, 1920});
  }
  ~Screens2World() {
    w.scene.reset();
    engine::AudioDevice::SetCurrent(nullptr);
  }
  Screens2World(const Screens2World&) = delete;
  Screens2World& operator=(const Screens2World&) = delete;

  bool Template(const std::string& name, const std::string& json) { return Remember(w.Load("template", name, json)); }
  bool Data(const std::string& name, const std::string& json) { return Remember(w.Load("data", name, json)); }
  void Sprite(const std::string& name) {
    auto sprite = std::make_unique<engine::Sprite>();
    sprite->SetName(name);
    w.assets.Add(std::move(sprite));
  }
  // A popup of the manager's list: its template (loaded now) under its PopupName.
  void Popup(const std::string& popupName, const std::string& templateName, const std::string& json) {
    Template(templateName, json);
    popupList += std::string(popupList.empty() ? "" : ", ") + R"({"popupName": ")" + popupName + R"(", "template": ")" +
                 templateName + R"("})";
  }
  // More roots of the scene (JSON object nodes), after the standard ones.
  void Root(const std::string& json) { extraRoots += ", " + json; }
  // A UI object under the canvas, below "MainUI" (so popups are drawn over it), like the home overlay.
  void CanvasChild(const std::string& json) { canvasChildren += json + ", "; }

  // The game manager (the scene's first root) over the city list "Cities": one list of restaurant
  // names per city. Restaurant "X" has the display name "X", the picture "XThumb", renovation price
  // `renovatePrice` × its place in the city (so the second of a city costs that much), one dish whose
  // station template has no DishCtrl (so it never plays) and no upgrades (so only the gold decides
  // renovation), and a template "XTpl" with its controller, that menu, a seat, a rest place and a door. A
  // "GoldGemPanel" root stands for the counters.
  bool Game(const std::vector<std::vector<std::string>>& cities, double renovatePrice = 1500) {
    Data("NoUpgrades", R"({"class": "UpgradeSO", "upgrades": []})");
    std::string cityList;
    for (size_t c = 0; c < cities.size(); ++c) {
      std::string names;
      for (size_t i = 0; i < cities[c].size(); ++i) {
        const std::string& n = cities[c][i];
        Sprite(n + "Thumb");
        Data(n, R"({"class": "RestaurantSO", "restaurantName": ")" + n + R"(", "sprite": ")" + n +
                    R"(Thumb", "template": ")" + n + R"(Tpl", "upgrade": "NoUpgrades", "renovatePrice": )" +
                    std::to_string(renovatePrice * static_cast<double>(i)) + R"(, "dishes": [{"dishType": "Soda"}]})");
        Template(n + "Tpl", R"({"name": "Restaurant", "components": [{"class": "RestaurantCtrl", "restaurantSO": ")" +
                                n +
                                R"("}], "children": [{"name": "Menu", "components": [{"class": "MenuCtrl"}],
                                "children": [{"name": "Template"}, {"name": "Dishes"}]},
                                {"name": "Seats", "components": [{"class": "ListSeatPositionCtrl"}], "children": [
                                  {"name": "Seat", "components": [{"class": "SeatPositionCtrl"}]}]},
                                {"name": "FreeCheffPosition", "children": [{"name": "Rest"}]},
                                {"name": "CustomerSpawnPosition", "children": [{"name": "Door"}]}]})");
        names += std::string(i ? ", " : "") + "\"" + n + "\"";
      }
      cityList += std::string(c ? ", " : "") + R"({"cityName": "City)" + std::to_string(c) + R"(", "restaurants": [)" +
                  names + "]}";
    }
    Data("Cities", R"({"class": "CitySO", "cities": [)" + cityList + "]}");
    firstRoots = R"({"name": "GameManager", "components": [{"class": "GameManager", "citySO": "Cities"}]},
                    {"name": "GoldGemPanel"},)";
    return ok_;
  }

  bool Start() {
    if (!ok_) return false;
    std::string vaultNames;
    for (size_t i = 0; i < vaultTables.size(); ++i) {
      const std::string n = std::to_string(i);
      Sprite("VaultSprite" + n);
      std::string levels;
      for (size_t l = 0; l < vaultTables[i].size(); ++l)
        levels += std::string(l ? ", " : "") + R"({"value": )" + std::to_string(vaultTables[i][l].value) +
                  R"(, "priceUpgrade": )" + std::to_string(vaultTables[i][l].price) + "}";
      if (!Data("Vault" + n, R"({"class": "VaultSO", "title": "Item )" + n + R"(", "sprite": "VaultSprite)" + n +
                                 R"(", "description": "Bonus {0}", "shortDescription": "Short )" + n +
                                 R"(", "upgradeText": "x{0}", "vaults": [)" + levels + "]}"))
        return false;
      vaultNames += std::string(i ? ", " : "") + "\"Vault" + n + "\"";
    }
    const std::string scene = R"({"objects": [)" + firstRoots + R"(
      )" + testcontent::MainCameraRoot() +
                              R"(,
      {"name": "Controllers", "children": [)" +
                              testcontent::WalletControllers(vaultNames) + R"(,
        {"name": "TutorialManager", "components": [{"class": "TutorialManager")" +
                              tutorialFields + R"(}]}]},
      )" + testcontent::ToastSpawnerRoot() +
                              R"(,
      {"name": "Canvas", "components": [{"class": "Canvas"}], "children": [)" +
                              canvasChildren + R"(
        {"name": "MainUI", "components": [{"class": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                           "sizeDelta": [0, 0]}]}]},
      {"name": "PopupManager", "components": [{"class": "PopupManager", "listPopup": [)" +
                              popupList + R"(]}]})" + extraRoots + "]}";
    if (!Remember(w.Load("scene", "Game", scene))) return false;
    if (!Remember(w.Finish())) return false;
    return w.StartScene("Game");
  }
  std::string Error() const { return w.Error(); }

  // --- frames and the pointer -----------------------------------------------------------------------
  void Frames(int n = 1) { w.Run(n); }
  void Seconds(double s) { w.RunSeconds(s); }
  // Press and release over `object` (the centre of its rectangle), one frame each, as a finger does.
  // False when it has no rectangle.
  bool Tap(engine::SceneObject* object) {
    const engine::RectTransform* rect = object ? engine::RectTransform::Of(object) : nullptr;
    if (!rect) return false;
    TapAt(rect->ScreenRect().Center());
    return true;
  }
  // The first active object of that name anywhere in the scene.
  bool Tap(const std::string& name) { return Tap(Find(name)); }
  void TapAt(engine::Vec2 p) {
    Press(p);
    Release(p);
  }
  void Press(engine::Vec2 p) {
    engine::Input::TouchDown(0, p);
    Frames(1);
  }
  void MoveTo(engine::Vec2 p) {
    engine::Input::TouchMove(0, p);
    Frames(1);
  }
  void Release(engine::Vec2 p) {
    engine::Input::TouchMove(0, p);
    engine::Input::TouchUp(0, p);
    Frames(1);
  }

  // --- lookups -------------------------------------------------------------------------------------
  engine::SceneObject* Find(const std::string& name) const { return w.scene->Find(name); }
  std::string TextOf(const std::string& name) const {
    engine::SceneObject* o = w.scene->Find(name, true);
    engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr;
    return t ? t->GetText() : "<no text " + name + ">";
  }
  bool ActiveInScene(const std::string& name) const {
    engine::SceneObject* o = w.scene->Find(name, true);
    return o && o->ActiveInScene();
  }
  BasePopup* Show(PopupName name) { return PopupManager::Instance()->ShowPopup(name); }
  template <class T>
  T* PopupOf(PopupName name) const {
    for (const auto& p : PopupManager::Instance()->ListPopupOnScene())
      if (p && p->GetPopupName() == name) return dynamic_cast<T*>(p.Get());
    return nullptr;
  }
  // Messages of the toasts showing now.
  std::vector<std::string> Toasts() const {
    std::vector<std::string> out;
    engine::SceneObject* holder = w.scene->Find("ToastSpawner")->FindDirectChild("Holder");
    for (size_t i = 0; i < holder->ChildCount(); ++i)
      if (engine::SceneObject* toast = holder->Child(i); toast->ActiveInScene())
        out.push_back(toast->GetComponent<Toast>()->Text()->GetText());
    return out;
  }

  GoldCtrl& Gold() { return *GoldCtrl::Instance(); }
  GemCtrl& Gem() { return *GemCtrl::Instance(); }
  VaultCtrl& Vault() { return *VaultCtrl::Instance(); }
  UpgradeCtrl& Upgrades() { return *UpgradeCtrl::Instance(); }
  TutorialManager& Tutorial() { return *TutorialManager::Instance(); }
  VaultSO* VaultItem(size_t i) { return Vault().Vaults()[i]; }

  engine::RecordingAudioDevice audio{true, 8};
  GameTestWorld w;

 private:
  bool Remember(bool result) {
    ok_ = ok_ && result;
    return result;
  }

  std::string popupList;
  std::string firstRoots;
  std::string canvasChildren;
  std::string extraRoots;
  bool ok_ = true;
};
