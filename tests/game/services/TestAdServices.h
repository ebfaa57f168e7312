#pragma once
// The ad and attribution services of a test game: a local test network and an in-memory attribution
// outbox set as current, and a platform holding the manifest entries the ad control reads (the
// headless one, which can vibrate and counts the pulses). The end of
// it drops the ad units' handlers (they are subscribed to `network`) and puts every service back, so
// end the scene before it (a world that derives from it does so in its own destructor).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ads/AdNetwork.h"
#include "engine/ads/TestAdNetwork.h"
#include "engine/attribution/Attribution.h"
#include "engine/attribution/OutboxAttribution.h"
#include "engine/backends/headless/RecordingPlatform.h"
#include "engine/core/Application.h"
#include "game/services/AppOpenAd.h"
#include "game/services/BannerAd.h"
#include "game/services/InterstitialAd.h"
#include "game/services/RewardedAd.h"

class TestAdServices {
 public:
  // Seconds the local network takes to start, to load an ad, and that a shown ad runs.
  struct Timing {
    double initDelay;
    double loadDelay;
    double adLength;
  };

  TestAdServices(const std::vector<std::pair<std::string, std::string>>& metadata, Timing timing) {
    auto p = std::make_unique<engine::RecordingPlatform>();
    platform = p.get();
    for (const auto& [key, value] : metadata) platform->SetMetadata(key, value);
    engine::Application::SetPlatform(std::move(p));
    network.Settings().initDelay = timing.initDelay;
    network.Settings().loadDelay = timing.loadDelay;
    network.Settings().adLength = timing.adLength;
    engine::AdNetwork::SetCurrent(&network);
    engine::Attribution::SetCurrent(&outbox);
  }
  ~TestAdServices() {
    RewardedAd::ResetInstance();
    InterstitialAd::ResetInstance();
    BannerAd::ResetInstance();
    AppOpenAd::ResetInstance();
    engine::AdNetwork::SetCurrent(nullptr);
    engine::Attribution::SetCurrent(nullptr);
  }
  TestAdServices(const TestAdServices&) = delete;
  TestAdServices& operator=(const TestAdServices&) = delete;

  engine::TestAdNetwork network;
  engine::OutboxAttribution outbox;
  engine::RecordingPlatform* platform = nullptr;
};
