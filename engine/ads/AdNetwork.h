#pragma once
// The ad mediation SDK as the game sees it: set the SDK key, initialize (with an initialized event),
// and per format load, ask whether an ad is ready, show, and hear what happened; banners are created
// at a position and shown, hidden or destroyed.
//
// One network is current (set by the host or a test); without one, a TestAdNetwork with settings from
// the manifest metadata is used.
//
// Threading and timing: every event is raised on the main thread from Update(), never inside the
// call that caused it (a load, a show), as a real SDK answers later. A real SDK that answers on its
// own thread queues its answers and raises them in Update(). AdEventPump calls Update once a frame.
//
// Event order of a shown full-screen ad: OnDisplayed, OnRevenuePaid, (OnClicked), (OnRewardReceived,
// rewarded ads only), OnHidden. A show that cannot display raises OnDisplayFailed instead, and then
// nothing more. Events carry the ad's record; OnLoadFailed carries the ad-unit id and the error.
#include <array>
#include <string>
#include <string_view>

#include "engine/ads/AdTypes.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {

class AdNetwork {
 public:
  struct FormatEvents {
    Event<const AdInfo&> OnLoaded;
    Event<const std::string&, const AdError&> OnLoadFailed;
    Event<const AdInfo&> OnDisplayed;
    Event<const AdInfo&, const AdError&> OnDisplayFailed;
    Event<const AdInfo&> OnClicked;
    Event<const AdInfo&> OnHidden;
    Event<const AdInfo&> OnRevenuePaid;
    Event<const AdInfo&> OnRewardReceived;  // rewarded ads
    Event<const AdInfo&> OnExpanded;        // banners
    Event<const AdInfo&> OnCollapsed;       // banners
  };

  virtual ~AdNetwork() = default;

  virtual void SetSdkKey(std::string_view key) = 0;
  virtual void SetVerboseLogging(bool enabled) = 0;
  // Starts initialization; OnSdkInitialized follows once it has succeeded. Asking again while it
  // runs or after it succeeded changes nothing.
  virtual void InitializeSdk() = 0;
  virtual bool IsInitialized() const = 0;
  Event<> OnSdkInitialized;

  // Full-screen formats (rewarded, interstitial, app-open).
  virtual void LoadAd(AdFormat format, const std::string& adUnitId) = 0;
  virtual bool IsAdReady(AdFormat format, const std::string& adUnitId) const = 0;
  virtual void ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement) = 0;

  // Banners: created at a position (loading starts at once), shown and hidden, destroyed.
  virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
  virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
  virtual void ShowBanner(const std::string& adUnitId) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;
  virtual void DestroyBanner(const std::string& adUnitId) = 0;

  // Advances the network by `realSeconds` and raises the events that are due, on the calling thread.
  virtual void Update(double realSeconds) = 0;

  FormatEvents& Events(AdFormat format) { return events_[static_cast<size_t>(format)]; }

  static AdNetwork& Current();
  // nullptr: back to the built-in test network (kept for the whole run once built, so handlers
  // subscribed to it never outlive it).
  static void SetCurrent(AdNetwork* network);

 private:
  std::array<FormatEvents, 4> events_;
};

}  // namespace engine
