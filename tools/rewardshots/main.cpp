// rewardshots: opens the real game in a window on a fresh save and puts one screen up (a popup, a
// tutorial step, a toast, or just the restaurant), so that a screenshot of it can be taken and looked at:
//
//   scripts/screenshot.sh -f 240 offline.png build/rewardshots --screen offline
//   scripts/screenshot.sh -f 700 diner.png build/rewardshots --screen none --restaurant 1 --at-frame 600
//   scripts/screenshot.sh -f 620 top.png build/rewardshots --screen none --restaurant 3 --at-frame 600 --camera-y 12.4
//   scripts/screenshot.sh -f 110 toast.png build/rewardshots --screen toast
//   scripts/screenshot.sh -f 240 travel.png build/rewardshots --screen travel --restaurant 4
//   scripts/screenshot.sh -f 400 tablet.png build/rewardshots --screen none --window-width 768 --window-height 1024
//
// The save (in memory) is the restaurant given by --city/--restaurant, opened, with its first dish
// bought, so customers come as soon as the loading screen is tapped away (at frame 2). The screen goes
// up at --at-frame (the ad once one is loaded); --camera-y then moves the camera to that height (within
// the restaurant's scroll range, as a drag would). A toast lasts one second: take the picture within 60
// frames of --at-frame.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/AdNetwork.h"
#include "engine/backends/sdl/DesktopHost.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/Template.h"
#include "engine/core/Application.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Scene.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/TouchCamera.h"
#include "game/app/FlagCheck.h"
#include "game/app/GameHost.h"
#include "game/app/GameTypes.h"
#include "game/core/GameManager.h"
#include "game/core/RestaurantCtrl.h"
#include "game/data/CitySO.h"
#include "game/data/Prefs.h"
#include "game/data/RestaurantSO.h"
#include "game/data/TimeUtils.h"
#include "game/data/UpgradeSO.h"
#include "game/economy/BoostCtrl.h"
#include "game/economy/DishCtrl.h"
#include "game/economy/GemCtrl.h"
#include "game/economy/GoldCtrl.h"
#include "game/economy/MenuCtrl.h"
#include "game/economy/OfflineCtrl.h"
#include "game/effects/ToastSpawner.h"
#include "game/presentation/TapToPlayButton.h"
#include "game/presentation/TutorialManager.h"
#include "game/services/AdsControl.h"
#include "game/ui/InvestorPopup.h"
#include "game/ui/OfflinePopup.h"
#include "game/ui/PopupManager.h"
#include "game/ui/TravelButton.h"
#include "game/ui/UpgradeRenovateButton.h"

namespace {

const std::vector<std::string> kScreens = {"none",
                                           "offline",
                                           "boost",
                                           "investor",
                                           "shop",
                                           "ad",
                                           "setting",
                                           "map",
                                           "rate",
                                           "open",
                                           "renovate-loading",
                                           "renovate",
                                           "renovate-confirm",
                                           "travel",
                                           "travel-confirm",
                                           "offline-capped",
                                           "tutorial-upgrade",
                                           "tutorial-upgrade-buy",
                                           "tutorial-vault",
                                           "tutorial-vault-unlock",
                                           "tutorial-vault-upgrade",
                                           "toast"};

struct Options {
  std::string screen = "offline";
  std::string contentDir;
  int city = 0;
  int restaurant = -1;  // -1: the screen's own (the vault tutorial runs in the second restaurant)
  int atFrame = 90;
  std::optional<float> cameraY;
  bool largeText = false;
};

// The popups of this tool, added to the manager's list when the scene's content does not list them.
void ListRewardPopups(PopupManager& popups) {
  std::vector<PopupModel> list = popups.ListPopup();
  const std::pair<PopupName, const char*> mine[] = {{PopupName::OFFLINE, "OfflinePopup"},
                                                    {PopupName::TOTAL_BOOST, "TotalBoostPopup"},
                                                    {PopupName::INVESTOR, "InvestorPopup"},
                                                    {PopupName::SHOP, "ShopPopup"}};
  for (const auto& [name, tpl] : mine) {
    bool listed = false;
    for (const PopupModel& m : list) listed = listed || m.PopupName() == name;
    engine::Template* t = engine::AssetDatabase::Current().Find<engine::Template>(tpl);
    if (!listed && t) list.emplace_back(t, name);
  }
  popups.SetListPopup(std::move(list));
}

// The saved game the screen is shown on, written into the current store before the scene exists.
bool PrepareSave(const Options& o, std::string& error) {
  engine::AssetDatabase assets;
  engine::AssetDatabase::SetCurrent(&assets);
  engine::ContentLoader loader(assets);
  const std::string dir = o.contentDir.empty() ? GameHost::DefaultContentDir() : o.contentDir;
  const bool loaded = loader.LoadAll(dir);
  engine::AssetDatabase::SetCurrent(nullptr);
  if (!loaded) {
    error = loader.Error().ToString();
    return false;
  }
  const CitySO* cities = assets.Find<CitySO>("Cities");
  const RestaurantSO* r = cities ? cities->GetRestaurant(o.city, o.restaurant) : nullptr;
  if (!r) {
    error = "--city/--restaurant: there is no restaurant " + std::to_string(o.restaurant) + " in city " +
            std::to_string(o.city) + " of " + dir + "/data/Cities.json";
    return false;
  }
  if (o.largeText) Prefs::SetTextSize(1);
  Prefs::SetCity(o.city);
  Prefs::SetRestaurant(o.restaurant);
  Prefs::SetRestaurantName(r->RestaurantName());
  // The opening popup belongs to a restaurant never opened; every other screen plays an opened one.
  if (o.screen != "open") Prefs::OpenRestaurant(r->Name());
  // The tutorials start by themselves once an upgrade is affordable; only their own screens show them.
  if (o.screen.rfind("tutorial-", 0) != 0) {
    Prefs::SetIsTutorialUpgrade(true);
    Prefs::SetIsTutorialVault(true);
  }
  if (!r->Dishes().empty()) Prefs::SetLevelDish(r->Dishes()[0].DishType(), 4);
  Prefs::SetGold(r->Dishes().empty() ? 0.0 : 20.0 * r->Dishes()[0].UnlockPrice() + 50.0);
  if (o.screen == "renovate" || o.screen == "renovate-confirm" || o.screen.rfind("travel", 0) == 0) {
    // Halfway (every upgrade and dish for the journey): half the list bought, the first dishes at
    // their top level, a bit more than half the next restaurant's price in hand.
    const bool all = o.screen.rfind("travel", 0) == 0;
    const UpgradeSO* list = r->Upgrade();
    const size_t count = list ? list->Upgrades().size() : 0;
    for (size_t i = 0; i < count; ++i)
      if (all || i < count / 2) Prefs::SetUpgrade(list->Upgrades()[i]->Title() + std::to_string(i), true);
    for (size_t i = 0; i < r->Dishes().size(); ++i)
      if (all || i < 2) Prefs::SetLevelDish(r->Dishes()[i].DishType(), r->DishMaxLevel() - 1);
    const RestaurantSO* next = cities->GetRestaurant(o.city, o.restaurant + 1);
    if (next) Prefs::SetGold(std::round(next->RenovatePrice() * 0.536));
  }
  return true;
}

void PassLoading() {
  if (TapToPlayButton* tap = engine::Scene::Current()->FindObjectOfType<TapToPlayButton>(true)) tap->OnClick();
}

bool ShowScreen(const std::string& screen) {
  // A scene that does not nest the UI canvas yet gets it here.
  if (!PopupManager::Instance())
    if (engine::Template* canvas = engine::AssetDatabase::Current().Find<engine::Template>("SceneCanvas"))
      engine::Scene::Current()->InstantiateRoots(canvas->Roots());
  PopupManager* popups = PopupManager::Instance();
  if (!popups) return false;
  ListRewardPopups(*popups);
  if (engine::SceneObject* loading = popups->Loading()) loading->SetActive(false);
  TutorialManager* tutorial = TutorialManager::Instance();
  if (screen == "none") {
  } else if (screen == "offline") {
    Prefs::SetTimeOffline(TimeUtils::GetCurrentTimeSecond() - 95 * 60);
    if (OfflineCtrl* ctrl = engine::Scene::Current()->FindObjectOfType<OfflineCtrl>()) ctrl->CheckTimeOffline();
    if (auto* p = dynamic_cast<OfflinePopup*>(popups->ShowPopup(PopupName::OFFLINE))) p->UpdateUI();
  } else if (screen == "boost") {
    if (BoostCtrl* boost = BoostCtrl::Instance()) boost->StartBoost();
    popups->ShowPopup(PopupName::TOTAL_BOOST);
  } else if (screen == "investor") {
    if (auto* p = dynamic_cast<InvestorPopup*>(popups->ShowPopup(PopupName::INVESTOR)))
      p->SetInvestorType(InvestorType::GEM);
  } else if (screen == "shop") {
    if (GemCtrl* gem = GemCtrl::Instance()) gem->SetGemValue(40);
    popups->ShowPopup(PopupName::SHOP);
  } else if (screen == "ad") {
    AdsControl* ads = AdsControl::Instance();
    if (!ads) return false;
    ads->ShowAdsRewards(Constant::TypeReward::BOOST, {}, {});
  } else if (screen == "setting") {
    popups->ShowPopup(PopupName::SETTING);
  } else if (screen == "map") {
    popups->ShowPopup(PopupName::MAP);
  } else if (screen == "rate") {
    popups->ShowPopup(PopupName::RATE);
  } else if (screen == "open") {
    // What the game does after the loading screen of a restaurant never opened.
    GameManager* game = GameManager::Instance();
    if (!game) return false;
    game->ShowOpenPopup();
  } else if (screen == "renovate" || screen == "renovate-confirm") {
    BasePopup* renovate = popups->ShowPopup(PopupName::RENOVATE);
    if (!renovate) return false;
    // What the renovate button does when pressed.
    if (screen == "renovate-confirm")
      if (auto* button = renovate->Object()->GetComponentInChildren<UpgradeRenovateButton>()) button->OnClick();
  } else if (screen == "travel" || screen == "travel-confirm") {
    BasePopup* map = popups->ShowPopup(PopupName::MAP);
    if (!map) return false;
    if (screen == "travel-confirm")
      if (auto* button = map->Object()->GetComponentInChildren<TravelButton>()) button->OnClick();
  } else if (screen == "offline-capped") {
    Prefs::SetTimeOffline(TimeUtils::GetCurrentTimeSecond() - 300 * 60);
    if (OfflineCtrl* ctrl = engine::Scene::Current()->FindObjectOfType<OfflineCtrl>()) ctrl->CheckTimeOffline();
    if (auto* p = dynamic_cast<OfflinePopup*>(popups->ShowPopup(PopupName::OFFLINE))) p->UpdateUI();
  } else if (screen == "renovate-loading") {
    popups->ShowPopup(PopupName::LOADING_RENOVATE);
  } else if (screen.rfind("tutorial-upgrade", 0) == 0) {
    if (!tutorial) return false;
    tutorial->UpgradeStatusChangedHandle(true);
    if (screen == "tutorial-upgrade-buy") {
      popups->ShowPopup(PopupName::UPGRADE);
      tutorial->NextTutorial();
    }
  } else if (screen.rfind("tutorial-vault", 0) == 0) {
    if (!tutorial) return false;
    tutorial->ShowTutorialVaultHandle();
    if (screen != "tutorial-vault") {
      popups->ShowPopup(PopupName::VAULT);
      tutorial->NextTutorial();
    }
    if (screen == "tutorial-vault-upgrade") tutorial->NextTutorial();
  } else if (screen == "toast") {
    ToastSpawner* toasts = ToastSpawner::Instance();
    if (!toasts) return false;
    toasts->ShowToast("Not Enough Gem");
  } else {
    return false;
  }
  return true;
}

void MoveCamera(float y) {
  engine::SceneObject* camera = engine::Scene::Current()->FindWithTag("MainCamera");
  if (!camera) return;
  engine::Vec2 at{0.0f, y};
  if (const engine::TouchCamera* touch = camera->GetComponent<engine::TouchCamera>()) at = touch->ClampToBoundary(at);
  camera->SetPosition({at.x, at.y, camera->Position().z});
}

}  // namespace

int main(int argc, char** argv) {
  // The engine state of this run (services, handle tables, scenes), ended when main returns.
  engine::ScopedEngineContext engineContext;
  RegisterGameTypes();
  CLI::App app{"rewardshots: the game with one screen up, for screenshots"};
  Options o;
  float cameraY = 0.0f;
  app.add_option("--screen", o.screen, "The screen to put up")->check(CLI::IsMember(kScreens));
  app.add_flag("--large-text", o.largeText, "Play with the settings' large text size");
  app.add_option("--content-dir", o.contentDir, "Folder of the game content")->check(FlagCheck::NotEmpty("a folder"));
  app.add_option("--city", o.city, "City of the restaurant, from 0 (default 0)")->check(FlagCheck::Whole(0, 1000));
  app.add_option("--restaurant", o.restaurant,
                 "Restaurant in the city, from 0 (default: 1 for the vault tutorial, else 0)")
      ->check(FlagCheck::Whole(0, 1000));
  app.add_option("--at-frame", o.atFrame, "Frame at which the screen goes up (default 90)")
      ->check(FlagCheck::Whole(2, 1000000));
  auto* cam = app.add_option("--camera-y", cameraY, "Camera height once the screen is up (world units)")
                  ->check(FlagCheck::Real(-1000.0, 1000.0));
  int windowWidth = 1080, windowHeight = 1920;
  app.add_option("--window-width", windowWidth, "Window width in pixels (default 1080)")
      ->check(FlagCheck::Whole(90, 8192));
  app.add_option("--window-height", windowHeight, "Window height in pixels (default 1920)")
      ->check(FlagCheck::Whole(160, 8192));
  CLI11_PARSE(app, argc, argv);
  if (cam->count() > 0) o.cameraY = cameraY;
  if (o.restaurant < 0) o.restaurant = o.screen.rfind("tutorial-vault", 0) == 0 ? 1 : 0;

  engine::MemoryStore store;
  engine::KeyValueStore::SetCurrent(&store);
  std::string error;
  if (!PrepareSave(o, error)) {
    std::fprintf(stderr, "rewardshots: %s\n", error.c_str());
    return 2;
  }

  HostOptions options;
  options.contentDir = o.contentDir;
  options.store = &store;
  options.seed = 3;
  if (const char* frames = std::getenv("SNACK_FRAMES")) options.frames = std::atoll(frames);
  if (const char* shot = std::getenv("SNACK_SCREENSHOT")) options.screenshot = shot;
  options.windowWidth = windowWidth;
  options.windowHeight = windowHeight;

  int64_t frame = 0;
  bool shown = false;
  auto onFrame = [&](engine::Scene&) {
    ++frame;
    if (frame == 2) PassLoading();
    if (!shown && frame >= o.atFrame) {
      const std::string unit = engine::Application::GetPlatform().GetMetadata(AdsControl::kRewardedUnitKey);
      const bool adReady = engine::AdNetwork::Current().IsAdReady(engine::AdFormat::Rewarded, unit);
      if (o.screen != "ad" || adReady) {
        shown = true;
        if (!ShowScreen(o.screen)) std::fprintf(stderr, "rewardshots: cannot show %s\n", o.screen.c_str());
      }
    }
    if (shown && o.cameraY) MoveCamera(*o.cameraY);
    return true;
  };
  auto window = [&](const HostOptions& ho, engine::Scene& scene, const std::function<bool()>& afterFrame) {
    engine::sdl::DesktopHostOptions desktop;
    desktop.width = ho.windowWidth;
    desktop.height = ho.windowHeight;
    desktop.frames = ho.frames ? static_cast<int>(*ho.frames) : 0;
    desktop.screenshotPath = ho.screenshot;
    engine::sdl::DesktopHost host(desktop);
    std::string hostError;
    if (!host.Init(hostError)) {
      std::fprintf(stderr, "Cannot open the window: %s\n", hostError.c_str());
      return 4;
    }
    bool first = true;
    return host.Run(scene, [&](engine::Scene&) {
      if (!first && !afterFrame()) host.Quit();
      first = false;
    });
  };
  const int code = GameHost::Run(options, onFrame, window);
  engine::KeyValueStore::SetCurrent(nullptr);
  return code;
}
