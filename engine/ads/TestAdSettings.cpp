/*
 * Reads the local test network's settings from the platform's manifest metadata. FromMetadata
 * passes each number's default to ReadNumber as the fallback, so a refused entry leaves its field
 * as it was.
 */
#include "engine/ads/TestAdSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// A number entry; `fallback` when absent, and a warning naming the key when it is not a number.
double ReadNumber(const Platform& platform, const char* key, double fallback) {
  const std::string text = platform.GetMetadata(key);
  if (text.empty()) return fallback;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  // An end pointer still at the start means no number was read, and a leftover character means
  // trailing text, so "5s" is refused rather than read as 5.
  if (end == text.c_str() || *end != '\0' || !std::isfinite(v) || v < 0.0) {
    LogWarning(std::string("Ads: manifest entry \"") + key + "\" is \"" + text +
               "\"; expected a number of 0 or more, keeping " + std::to_string(fallback));
    return fallback;
  }
  return v;
}

}  // namespace

TestAdSettings TestAdSettings::FromMetadata(const Platform& platform) {
  TestAdSettings s;
  s.initDelay = ReadNumber(platform, "test_ads_init_delay", s.initDelay);
  // Only the top needs a limit, as ReadNumber already refuses negatives: 1.5 becomes 1.0.
  s.fillRate = std::min(1.0, ReadNumber(platform, "test_ads_fill_rate", s.fillRate));
  s.loadDelay = ReadNumber(platform, "test_ads_load_delay", s.loadDelay);
  s.failDisplay = platform.GetMetadataBoolean("test_ads_fail_display");
  s.adLength = ReadNumber(platform, "test_ads_length", s.adLength);
  s.closeEarly = platform.GetMetadataBoolean("test_ads_close_early");
  s.click = platform.GetMetadataBoolean("test_ads_click");
  s.revenue = ReadNumber(platform, "test_ads_revenue", s.revenue);
  return s;
}

}  // namespace engine
