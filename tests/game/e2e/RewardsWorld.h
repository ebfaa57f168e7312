#pragma once
// A small headless game for the tests of rewarded ads, offline earnings, investors, the reward popups
// and the shop: the game manager over one city of two restaurants ("Diner", then "Cafe", each with one
// dish and two investor places), the economy controllers, the offline controller, the tutorial
// manager, toast and investor pools, a UI canvas with a home bar (the boost details and the shop
// entries) and the popup manager listing the game's own
// offline, boost, investor and shop popups (their real templates from content/), and the ad control
// on a local test network with an in-memory attribution outbox. Buttons are pressed through the
// pointer path a finger takes (Tap).
//
//   RewardsWorld r;
//   r.dishPrice = 25;                          // knobs, read by Start()
//   ASSERT_TRUE(r.Start()) << r.Error();
//   r.Seconds(2);                              // the upgrade list loads, the ad SDK starts
//   r.Tap("ClaimX2Button");
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/RestaurantCtrl.h"
#include "game/data/Prefs.h"
#include "game/economy/BoostCtrl.h"
#include "game/economy/GemCtrl.h"
#include "game/economy/GoldCtrl.h"
#include "game/economy/InvestorCtrl.h"
#include "game/economy/InvestorSpawner.h"
#include "game/economy/MenuCtrl.h"
#include "game/economy/OfflineCtrl.h"
#include "game/economy/VaultCtrl.h"
#include "game/effects/Toast.h"
#include "game/presentation/TutorialManager.h"
#include "game/services/AdsControl.h"
#include "game/ui/BasePopup.h"
#include "game/ui/PopupManager.h"
#include "tests/game/GameTestWorld.h"
#include "tests/game/TestContent.h"
#include "tests/game/services/TestAdServices.h"

class RewardsWorld : public TestAdServices {
 public:
  // --- knobs, read by Start() ------------------------------------------------------------------------
  // The one dish of each restaurant (a Soda; unlocked when `dishUnlocked`); with the permanent
  // doubling its gold per minute is 2 × price × 60 / cookingTime.
  double dishPrice = 50;
  float cookingTime = 60;
  bool dishUnlocked = true;
  // The value of each vault slot while locked (the value the game uses until the item is bought):
  // 0 tip %, 1 boost factor, 2 investor gem %, 3 offline-time factor, 4 order speed, 5 boost duration,
  // 6 tip factor, 7 offline-earnings factor, 8 customer speed, 9 investor factor, 10 start gold.
  std::vector<float> vault = {0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 0};
  // Fields of the ad control, e.g. R"(, "isShowAds": false)".
  std::string adsFields;
  // Saved restaurant index (0 = Diner, the first restaurant: no investors there).
  int restaurant = 0;

  RewardsWorld()
      : TestAdServices({{"attribution_app_token", "rewards-token"},
                        {"ad_sdk_key", "key"},
                        {"ad_unit_rewarded", "rewarded-unit"},
                        {"ad_unit_interstitial", "inter-unit"}},
                       {0.2, 0.5, 3.0}) {
    engine::AudioDevice::SetCurrent(&audio);
    engine::Screen::Set(1080, 1920);
    engine::Screen::SetSafeArea({0, 0, 1080, 1920});
  }
  // The scene goes before the ad services (TestAdServices), whose units it uses.
  ~RewardsWorld() {
    w.scene.reset();
    engine::AudioDevice::SetCurrent(nullptr);
  }
  RewardsWorld(const RewardsWorld&) = delete;
  RewardsWorld& operator=(const RewardsWorld&) = delete;

  bool Start() {
    if (!LoadContent()) return false;
    return w.StartScene("Game");
  }
  std::string Error() const { return error_.empty() ? w.Error() : error_; }

  // --- frames, the clock and the pointer ------------------------------------------------------------
  void Frames(int n = 1) { w.Run(n); }
  void Seconds(double s) { w.RunSeconds(s); }
  // Closing the game for `seconds` of wall-clock time and starting it again on the same save.
  void CloseFor(double seconds) {
    w.Restart();  // focus lost on the way out, regained on the fresh start
    w.scene.reset();
    engine::Clock::Advance(seconds);
    // The ad units and the network live on, as the SDK would in a fresh process that finds the
    // same ad already cached.
    ASSERT_TRUE(w.StartScene("Game"));
  }
  bool Tap(engine::SceneObject* object) {
    if (!object || !engine::RectTransform::Of(object)) return false;
    TapAt(PointOf(object));
    return true;
  }
  // A finger's tap on a screen point: down in one frame, up in the next.
  void TapAt(engine::Vec2 p) {
    engine::Input::TouchDown(0, p);
    Frames(1);
    engine::Input::TouchMove(0, p);
    engine::Input::TouchUp(0, p);
    Frames(1);
  }
  // Where a finger would see `object` now (its centre; lists laid out by a popup shown this frame
  // included).
  engine::Vec2 PointOf(engine::SceneObject* object) const {
    if (engine::Canvas* canvas = w.scene->FindObjectOfType<engine::Canvas>()) canvas->ForceUpdateLayout();
    const engine::RectTransform* rect = object ? engine::RectTransform::Of(object) : nullptr;
    return rect ? rect->ScreenRect().Center() : engine::Vec2{};
  }
  // The first active object of that name anywhere in the scene.
  bool Tap(const std::string& name) { return Tap(Find(name)); }
  // Runs until the rewarded ad is loaded (at most 5 s).
  void WaitForAd() {
    for (int i = 0; i < 300 && !network.IsAdReady(engine::AdFormat::Rewarded, "rewarded-unit"); ++i) Frames(1);
  }
  // Runs until no full-screen ad is up and every reward has been paid (at most 10 s), then a bit.
  void WatchAd() {
    for (int i = 0; i < 600 && network.ShownAd(); ++i) Frames(1);
    Seconds(2.0);  // flying coins and gems land
  }

  // --- lookups ---------------------------------------------------------------------------------------
  engine::SceneObject* Find(const std::string& name) const { return w.scene->Find(name); }
  bool Shown(const std::string& name) const {
    engine::SceneObject* o = w.scene->Find(name, true);
    return o && o->ActiveInScene();
  }
  std::string TextOf(const std::string& name) const {
    engine::SceneObject* o = w.scene->Find(name, true);
    engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr;
    return t ? t->GetText() : "<no text " + name + ">";
  }
  template <class T>
  T* Popup(PopupName name) const {
    for (const auto& ref : PopupManager::Instance()->ListPopupOnScene())
      if (BasePopup* p = ref.Get(); p && p->GetName() == name) return dynamic_cast<T*>(p);
    return nullptr;
  }
  int Toasts(const std::string& message) const {
    std::vector<Toast*> all;
    w.scene->FindObjectsOfType<Toast>(all);
    int n = 0;
    for (Toast* t : all) n += t->Text() && t->Text()->GetText() == message ? 1 : 0;
    return n;
  }
  double Gold() const { return GoldCtrl::Instance()->Value(); }
  double Gem() const { return GemCtrl::Instance()->Value(); }
  double Profit() const { return RestaurantCtrl::Instance()->MenuCtrl()->GetAllProfit(); }
  OfflineCtrl& Offline() const { return *w.scene->FindObjectOfType<OfflineCtrl>(true); }
  InvestorSpawner& Investors() const { return *InvestorSpawner::Instance(); }

  engine::RecordingAudioDevice audio;
  GameTestWorld w;

 private:
  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  bool Fail(const std::string& e) {
    error_ = e;
    return false;
  }
  // The real template of a popup, with a stand-in for every sprite it names.
  bool LoadPopup(const std::string& name) {
    const std::string json = ReadFile(std::string(SNACK_SOURCE_DIR) + "/content/templates/popups/" + name + ".json");
    if (json.empty()) return Fail("cannot read the template of " + name);
    static const std::regex sprite(R"re("sprite": "([^"]+)")re");
    for (auto it = std::sregex_iterator(json.begin(), json.end(), sprite); it != std::sregex_iterator(); ++it)
      AddSprite((*it)[1]);
    return w.Load("template", name, json);
  }
  void AddSprite(const std::string& name) {
    if (sprites_.count(name)) return;
    sprites_.insert(name);
    auto s = std::make_unique<engine::Sprite>();
    s->SetName(name);
    w.assets.Add(std::move(s));
  }
  // The small test restaurant with two investor places.
  static std::string RestaurantTemplate(const std::string& definition) {
    return testcontent::SmallRestaurant(definition, "", R"(,
        {"name": "InvestorPosition", "children": [{"name": "A", "position": [-2, 1]}, {"name": "B", "position": [2, 1]}]})");
  }
  bool LoadContent() {
    Prefs::SetRestaurant(restaurant);
    if (dishUnlocked) Prefs::SetLevelDish(DishType::Soda, 0);
    std::string vaultNames;
    for (size_t slot = 0; slot < vault.size(); ++slot) {
      const std::string name = "Vault" + std::to_string(slot);
      const std::string v = std::to_string(vault[slot]);
      if (!w.Load("data", name,
                  R"({"class": "VaultSO", "title": "T", "vaults": [{"priceUpgrade": 0, "value": )" + v +
                      R"(}, {"priceUpgrade": 10, "value": )" + v + "}]}"))
        return false;
      vaultNames += std::string(slot ? ", " : "") + "\"" + name + "\"";
    }
    const std::string dish = R"([{"dishType": "Soda", "price": )" + std::to_string(dishPrice) +
                             R"(, "upgradePrice": 5, "unlockPrice": 20, "cookingTime": )" +
                             std::to_string(cookingTime) + "}]";
    for (const char* popup : {"OfflinePopup", "TotalBoostPopup", "InvestorPopup", "ShopPopup"})
      if (!LoadPopup(popup)) return false;
    return w.Load("data", "Stars", R"({"class": "StarSO", "levelStar": [10, 25, 60]})") &&
           w.Load("data", "NoUpgrades", R"({"class": "UpgradeSO", "upgrades": []})") &&
           w.Load("data", "Diner",
                  R"({"class": "RestaurantSO", "restaurantName": "Diner", "template": "DinerTpl",
                    "dishMaxLevel": 60, "upgrade": "NoUpgrades", "dishes": )" +
                      dish + "}") &&
           w.Load("data", "Cafe",
                  R"({"class": "RestaurantSO", "restaurantName": "Cafe", "template": "CafeTpl",
                    "dishMaxLevel": 60, "upgrade": "NoUpgrades", "renovatePrice": 1000, "dishes": )" +
                      dish + "}") &&
           w.Load("data", "Cities",
                  R"({"class": "CitySO", "cities": [{"cityName": "One", "restaurants": ["Diner", "Cafe"]}]})") &&
           w.Load("template", "DinerTpl", RestaurantTemplate("Diner")) &&
           w.Load("template", "CafeTpl", RestaurantTemplate("Cafe")) && w.Load("scene", "Game", R"({"objects": [
      {"name": "GameManager", "components": [{"class": "GameManager", "citySO": "Cities"}]},
      )" + testcontent::MainCameraRoot() + R"(,
      {"name": "Controllers", "children": [)" + testcontent::WalletControllers(vaultNames) + R"(,
        {"name": "BoostCtrl", "components": [{"class": "BoostCtrl"}]},
        {"name": "TutorialManager", "components": [{"class": "TutorialManager"}]},
        {"name": "OfflineCtrl", "tag": "OfflineCtrl", "components": [{"class": "OfflineCtrl"}]}]},
      )" + testcontent::ToastSpawnerRoot() + R"(,
      {"name": "InvestorSpawner", "components": [{"class": "InvestorSpawner"}], "children": [
        {"name": "Templates", "children": [
          {"name": "Investor", "tag": "Investor", "components": [{"class": "InvestorCtrl"},
             {"class": "BoxCollider2D", "size": [1.2, 1.8], "offset": [0, 0.8]}],
           "children": [{"name": "Gold", "active": false}, {"name": "Gem", "active": false}]}]},
        {"name": "Holder"}]},
      {"name": "Canvas", "components": [{"class": "Canvas"}], "children": [
        {"name": "HomeBar", "components": [{"class": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0],
                                            "pivot": [0.5, 0], "sizeDelta": [0, 200]}], "children": [
          {"name": "DetailBoostButton", "components": [{"class": "RectTransform", "anchorMin": [0.25, 0.5],
             "anchorMax": [0.25, 0.5], "sizeDelta": [200, 160]}, {"class": "Image"}, {"class": "Button"},
             {"class": "DetailBoostButton"}]},
          {"name": "OpenShopButton", "components": [{"class": "RectTransform", "anchorMin": [0.75, 0.5],
             "anchorMax": [0.75, 0.5], "sizeDelta": [200, 160]}, {"class": "Image"}, {"class": "Button"},
             {"class": "OpenShopButton"}]}]},
        {"name": "MainUI", "components": [{"class": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                           "sizeDelta": [0, 0]}]}]},
      {"name": "PopupManager", "components": [{"class": "PopupManager", "listPopup": [
        {"popupName": "OFFLINE", "template": "OfflinePopup"},
        {"popupName": "TOTAL_BOOST", "template": "TotalBoostPopup"},
        {"popupName": "INVESTOR", "template": "InvestorPopup"},
        {"popupName": "SHOP", "template": "ShopPopup"}]}]},
      {"name": "AdsControl", "components": [{"class": "AdsControl")" + adsFields + R"(}]}]})") &&
           w.Finish();
  }

  std::set<std::string> sprites_;
  std::string error_;
};
