#pragma once
// What the ad layer and its users exchange: the ad formats, the record of one ad (also the revenue
// record: revenue in USD, network, ad-unit id, placement) and a load or display error.
#include <string>

#include "engine/core/Enum.h"

namespace engine {

ENGINE_ENUM(AdFormat, Rewarded, Interstitial, AppOpen, Banner)
ENGINE_ENUM(BannerPosition, TopCenter, BottomCenter)

struct AdInfo {
  std::string adUnitId;
  AdFormat format = AdFormat::Rewarded;
  std::string networkName;
  std::string placement;
  double revenue = 0.0;  // USD, for revenue records
};

struct AdError {
  int code = 0;
  std::string message;
};

// Error codes of the local test network (a real SDK has its own; callers only log them).
namespace AdErrorCode {
inline constexpr int kNoFill = 204;
inline constexpr int kNotInitialized = -1;
inline constexpr int kInvalidAdUnit = -2;
inline constexpr int kNotReady = -3;
inline constexpr int kAlreadyShowing = -4;
inline constexpr int kDisplayFailed = -5;
}  // namespace AdErrorCode

}  // namespace engine
