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

#include "game/effects/Toast.h"
#include "game/services/AdsControl.h"
#include "tests/game/GameTestWorld.h"
#include "tests/game/TestContent.h"
#include "tests/game/services/TestAdServices.h"

class AdsWorld : public TestAdServices {
 public:
  static constexpr const char* kAppToken = "secret-app-token-7f3a";

  AdsWorld() : TestAdServices(Manifest(), {0.5, 1.0, 5.0}) {}
  // The scene goes before the ad services (TestAdServices), whose units it uses.
  ~AdsWorld() { w.scene.reset(); }
  AdsWorld(const AdsWorld&) = delete;
  AdsWorld& operator=(const AdsWorld&) = delete;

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
    if (!w.Load("scene", "Game",
                R"({"objects": [
          {"name": "Ads", "components": [{"class": "AdsControl")" +
                    adsFields + R"(}]},
          )" + testcontent::ToastSpawnerRoot() +
                    (extraRoots.empty() ? "" : ", " + extraRoots) + "]}") ||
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

  GameTestWorld w;
};
