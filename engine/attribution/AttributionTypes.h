#pragma once
// What the game hands the attribution layer: its start configuration, events by token (with optional
// partner parameters) and ad-revenue records.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Enum.h"

namespace engine {

ENGINE_ENUM(AttributionEnvironment, Sandbox, Production)
ENGINE_ENUM(AttributionLogLevel, Verbose, Debug, Info, Warn, Error, Suppress)

struct AttributionConfig {
  std::string appToken;  // a secret: never logged, never written anywhere by this layer
  AttributionEnvironment environment = AttributionEnvironment::Sandbox;
  AttributionLogLevel logLevel = AttributionLogLevel::Info;
  bool launchDeferredDeeplink = true;
  bool sendInBackground = false;
};

struct AttributionEvent {
  std::string token;
  std::vector<std::pair<std::string, std::string>> partnerParameters;
};

struct AdRevenueRecord {
  std::string source;  // which mediation SDK reported it
  double revenue = 0.0;
  std::string currency;
  std::string network;
  std::string adUnit;
  std::string placement;
};

}  // namespace engine
