#pragma once
// The local test network: stands in for the mediation SDK on the desktop, in the headless host and in
// tests. Nothing leaves the machine. It behaves like a real network within its settings
// (TestAdSettings): initialization takes a while and needs an SDK key; a load takes `loadDelay` and
// fills at `fillRate` (decided by an even spread, not by chance: 0.5 fills every second load); an
// empty ad-unit id or a load before initialization fails at once (on the next update); a shown ad
// pays its revenue on display, earns a rewarded ad's reward once it has run `adLength` seconds and
// ends with OnHidden; `failDisplay` makes every show fail to display (the ad is used up).
//
// Without a presenter a shown ad runs by itself: clicked at its first update when `click` is set,
// closed halfway (before any reward) when `closeEarly` is set, otherwise rewarded and closed at its
// length. With a presenter (AdPresenter.h) it stays up until CloseShownAd.
//
// Only one full-screen ad shows at a time; showing another meanwhile fails to display.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/AdNetwork.h"
#include "engine/ads/AdPresenter.h"
#include "engine/ads/TestAdSettings.h"

namespace engine {

class TestAdNetwork : public AdNetwork {
 public:
  explicit TestAdNetwork(TestAdSettings settings = {}) : settings_(std::move(settings)) {}

  TestAdSettings& Settings() { return settings_; }
  // Not owned; nullptr: ads run by themselves.
  void SetPresenter(AdPresenter* presenter) { presenter_ = presenter; }

  void SetSdkKey(std::string_view key) override { sdkKey_ = std::string(key); }
  void SetVerboseLogging(bool enabled) override { verbose_ = enabled; }
  void InitializeSdk() override;
  bool IsInitialized() const override { return initialized_; }

  void LoadAd(AdFormat format, const std::string& adUnitId) override;
  bool IsAdReady(AdFormat format, const std::string& adUnitId) const override;
  void ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement) override;

  void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
  void SetBannerBackgroundColor(const std::string& adUnitId, Color color) override;
  void ShowBanner(const std::string& adUnitId) override;
  void HideBanner(const std::string& adUnitId) override;
  void DestroyBanner(const std::string& adUnitId) override;

  void Update(double realSeconds) override;

  // The ad on screen, if any, and how long it has been up.
  const AdInfo* ShownAd() const { return shown_ ? &shown_->info : nullptr; }
  double ShownElapsed() const { return shown_ ? shown_->elapsed : 0.0; }
  // The person closes the ad on screen (a rewarded ad closed before its length earns nothing).
  void CloseShownAd();
  // The person taps the ad on screen.
  void ClickShownAd();

  // What was asked of the network, for tests.
  int InitializeRequests() const { return initializeRequests_; }
  int LoadRequests(AdFormat format) const { return loadRequests_[static_cast<size_t>(format)]; }
  int ShowRequests(AdFormat format) const { return showRequests_[static_cast<size_t>(format)]; }
  bool IsBannerCreated(const std::string& adUnitId) const;
  bool IsBannerShown(const std::string& adUnitId) const;

 private:
  struct Unit {
    AdFormat format = AdFormat::Rewarded;
    std::string id;
    bool loading = false;
    double loadLeft = 0.0;
    bool ready = false;
  };
  struct Banner {
    std::string id;
    BannerPosition position = BannerPosition::BottomCenter;
    Color background;
    bool loading = true;
    double loadLeft = 0.0;
    bool shown = false;
  };
  struct Shown {
    AdInfo info;
    double elapsed = 0.0;
    bool rewarded = false;
    bool clicked = false;
  };

  Unit* FindUnit(AdFormat format, const std::string& id);
  const Unit* FindUnit(AdFormat format, const std::string& id) const;
  Banner* FindBanner(const std::string& id);
  bool DrawFill();
  AdInfo Info(AdFormat format, const std::string& id, const std::string& placement = {}) const;
  void Queue(std::function<void()> event) { queue_.push_back(std::move(event)); }
  void FailLoad(AdFormat format, const std::string& id, int code, std::string message);
  void FailDisplay(const AdInfo& info, int code, std::string message);
  void Trace(const std::string& line) const;

  TestAdSettings settings_;
  AdPresenter* presenter_ = nullptr;
  std::string sdkKey_;
  bool verbose_ = false;
  bool initializing_ = false;
  bool initialized_ = false;
  double initLeft_ = 0.0;
  double fillCredit_ = 0.0;
  std::vector<Unit> units_;
  std::vector<Banner> banners_;
  std::optional<Shown> shown_;
  std::vector<std::function<void()>> queue_;
  std::vector<std::function<void()>> delivering_;
  int initializeRequests_ = 0;
  int loadRequests_[4] = {0, 0, 0, 0};
  int showRequests_[4] = {0, 0, 0, 0};
};

}  // namespace engine
