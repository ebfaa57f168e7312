#pragma once
// Knobs of the local test network, so that every path of the ad code can be exercised: fill rate,
// load delay, failures, the length of a shown ad, an early close.
//
// Manifest metadata keys (all optional; a missing or unreadable entry keeps the default):
//   "test_ads_init_delay"      seconds until the SDK reports it is initialized
//   "test_ads_fill_rate"       0..1, the share of loads that get an ad (0 = no fill, as offline)
//   "test_ads_load_delay"      seconds a load takes, whether it fills or not
//   "test_ads_fail_display"    true: every show fails to display
//   "test_ads_length"          seconds a full-screen ad runs; a rewarded ad earns its reward at the end
//   "test_ads_close_early"     true: headless, the player closes every ad halfway, before the reward
//   "test_ads_click"           true: headless, the player taps every ad once
//   "test_ads_revenue"         USD paid per impression
#include <string>

namespace engine {

class Platform;

struct TestAdSettings {
  double initDelay = 0.5;
  double fillRate = 1.0;
  double loadDelay = 1.0;
  bool failDisplay = false;
  double adLength = 5.0;
  bool closeEarly = false;
  bool click = false;
  double revenue = 0.0025;
  std::string networkName = "Local test network";

  static TestAdSettings FromMetadata(const Platform& platform);
};

}  // namespace engine
