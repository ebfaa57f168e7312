#pragma once
// A small game for the ad tests: the ad control and a toast pool in a scene, a local test network and
// an in-memory attribution outbox set as current, and manifest metadata with every id and event token.
//
//   AdsWorld a;                  // knobs: a.network.Settings(), a.platform->SetMetadata(...)
//   ASSERT_TRUE(a.Start()) << a.Error();
//   a.Frames(60);                // the SDK initializes, both units load
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/AdNetwork.h"
#include "engine/ads/TestAdNetwork.h"
#include "engine/attribution/Attribution.h"
#include "engine/attribution/OutboxAttribution.h"
#include "engine/core/Application.h"
#include "game/presentation/Toast.h"
#include "game/services/AdsControl.h"
#include "game/services/AppOpenAd.h"
#include "game/services/BannerAd.h"
#include "game/services/InterstitialAd.h"
#include "game/services/RewardedAd.h"
#include "tests/game/GameTestWorld.h"

class AdsWorld {
 public:
  static constexpr const char* kAppToken = "secret-app-token-7f3a";

  AdsWorld() {
    auto p = std::make_unique<engine::Platform>();
    platform = p.get();
    for (const auto& [key, value] : Manifest()) platform->SetMetadata(key, value);
    engine::Application::SetPlatform(std::move(p));
    network.Settings().initDelay = 0.5;
    network.Settings().loadDelay = 1.0;
    network.Settings().adLength = 5.0;
    engine::AdNetwork::SetCurrent(&network);
    engine::Attribution::SetCurrent(&outbox);
  }
  ~AdsWorld() {
    w.scene.reset();
    // The units hold handlers on `network`: drop them before it goes.
    RewardedAd::ResetInstance();
    InterstitialAd::ResetInstance();
    BannerAd::ResetInstance();
    AppOpenAd::ResetInstance();
    engine::AdNetwork::SetCurrent(nullptr);
    engine::Attribution::SetCurrent(nullptr);
    engine::Application::SetPlatform(nullptr);
  }

  static std::vector<std::pair<std::string, std::string>> Manifest() {
    return {{"attribution_app_token", kAppToken},
            {"attribution_production", "false"},
            {"ad_sdk_key", "sdk-key"},
            {"ad_unit_rewarded", "rewarded-unit"},
            {"ad_unit_interstitial", "inter-unit"},
            {"ad_unit_banner", "banner-unit"},
            {"event_first_open", "tok_first_open"},
            {"event_ad_impression_rewarded", "tok_imp_rew"},
            {"event_ad_click_rewarded", "tok_click_rew"},
            {"event_ad_impression_inter", "tok_imp_inter"},
            {"event_ad_click_inter", "tok_click_inter"},
            {"event_ad_click_banner", "tok_click_banner"}};
  }

  // Extra scene roots (JSON object nodes, comma-separated) go after the ad control and the toasts.
  bool Start(const std::string& adsFields = "", const std::string& extraRoots = "") {
    if (!w.Load("scene", "Game", R"({"objects": [
          {"name": "Ads", "components": [{"class": "AdsControl")" + adsFields + R"(}]},
          {"name": "ToastSpawner", "components": [{"class": "ToastSpawner"}], "children": [
            {"name": "Templates", "children": [
              {"name": "Toast", "components": [{"class": "Toast"}], "children": [
                {"name": "Message", "components": [{"class": "Text"}]}]}]},
            {"name": "Holder"}]})" + (extraRoots.empty() ? "" : ", " + extraRoots) + "]}") ||
        !w.Finish())
      return false;
    return w.StartScene("Game");
  }
  std::string Error() const { return w.Error(); }
  void Frames(int n) { w.Run(n); }
  void Seconds(double s) { w.RunSeconds(s); }

  // Active toasts showing `message`.
  int Toasts(const std::string& message) {
    std::vector<Toast*> all;
    w.Scene().FindObjectsOfType<Toast>(all);
    int n = 0;
    for (Toast* t : all)
      if (t->Text() && t->Text()->GetText() == message) ++n;
    return n;
  }
  // Outbox lines that contain `fragment`.
  int Lines(const std::string& fragment) const {
    int n = 0;
    for (const std::string& line : outbox.Lines()) n += line.find(fragment) != std::string::npos ? 1 : 0;
    return n;
  }

  engine::TestAdNetwork network;
  engine::OutboxAttribution outbox;
  engine::Platform* platform = nullptr;
  GameTestWorld w;
};
