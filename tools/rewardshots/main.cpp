// rewardshots: opens the real game in a window on a fresh save and puts one of the reward screens up
// (the offline, boost, investor or shop popup, or the desktop test ad), so that a screenshot of it can
// be taken and looked at:
//
//   scripts/screenshot.sh -f 240 offline.png build/rewardshots --screen offline
//
// The loading overlay is put away at once; the screen goes up at frame 90 (the ad once one is loaded).
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/ads/AdNetwork.h"
#include "engine/backends/sdl/DesktopHost.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/Template.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "game/app/GameHost.h"
#include "game/core/RestaurantCtrl.h"
#include "game/data/Prefs.h"
#include "game/economy/MenuCtrl.h"
#include "game/data/TimeUtils.h"
#include "game/economy/BoostCtrl.h"
#include "game/economy/GemCtrl.h"
#include "game/economy/OfflineCtrl.h"
#include "game/services/AdsControl.h"
#include "game/ui/InvestorPopup.h"
#include "game/ui/OfflinePopup.h"
#include "game/ui/PopupManager.h"

namespace {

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

bool ShowScreen(const std::string& screen) {
  // A scene that does not nest the UI canvas yet gets it here.
  if (!PopupManager::Instance())
    if (engine::Template* canvas = engine::AssetDatabase::Current().Find<engine::Template>("SceneCanvas"))
      engine::Scene::Current()->InstantiateRoots(canvas->Roots());
  PopupManager* popups = PopupManager::Instance();
  if (!popups) return false;
  ListRewardPopups(*popups);
  if (engine::SceneObject* loading = popups->Loading()) loading->SetActive(false);
  // A first dish, so the offers have something to count.
  if (RestaurantCtrl* restaurant = RestaurantCtrl::Instance())
    if (MenuCtrl* menu = restaurant->MenuCtrl(); menu && !menu->ListDish().empty())
      if (DishCtrl* dish = menu->ListDish()[0].Get(); dish && dish->Level() < 0) dish->SetLevel(4);
  if (screen == "offline") {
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
  } else {
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"rewardshots: the game with one reward screen up, for screenshots"};
  std::string screen = "offline";
  std::string contentDir;
  app.add_option("--screen", screen, "offline, boost, investor, shop or ad")
      ->check(CLI::IsMember({"offline", "boost", "investor", "shop", "ad"}));
  app.add_option("--content-dir", contentDir, "Folder of the game content");
  CLI11_PARSE(app, argc, argv);

  const std::filesystem::path data = std::filesystem::temp_directory_path() / "snack-rewardshots";
  std::filesystem::remove_all(data);
  HostOptions options;
  options.contentDir = contentDir;
  options.dataDir = data.string();
  options.seed = 3;
  if (const char* frames = std::getenv("SNACK_FRAMES")) options.frames = std::atoll(frames);
  if (const char* shot = std::getenv("SNACK_SCREENSHOT")) options.screenshot = shot;
  options.windowWidth = 1080;
  options.windowHeight = 1920;

  int64_t frame = 0;
  bool shown = false;
  auto onFrame = [&](engine::Scene&) {
    ++frame;
    if (!shown && frame >= 90) {
      const std::string unit = engine::Application::GetPlatform().GetMetadata(AdsControl::kRewardedUnitKey);
      const bool adReady = engine::AdNetwork::Current().IsAdReady(engine::AdFormat::Rewarded, unit);
      if (screen != "ad" || adReady) {
        shown = true;
        if (!ShowScreen(screen)) std::fprintf(stderr, "rewardshots: cannot show %s\n", screen.c_str());
      }
    }
    return true;
  };
  auto window = [&](const HostOptions& o, engine::Scene& scene, const std::function<bool()>& afterFrame) {
    engine::sdl::DesktopHostOptions desktop;
    desktop.width = o.windowWidth;
    desktop.height = o.windowHeight;
    desktop.frames = o.frames ? static_cast<int>(*o.frames) : 0;
    desktop.screenshotPath = o.screenshot;
    engine::sdl::DesktopHost host(desktop);
    std::string error;
    if (!host.Init(error)) {
      std::fprintf(stderr, "Cannot open the window: %s\n", error.c_str());
      return 4;
    }
    bool first = true;
    return host.Run(scene, [&](engine::Scene&) {
      if (!first && !afterFrame()) host.Quit();
      first = false;
    });
  };
  return GameHost::Run(options, onFrame, window);
}
