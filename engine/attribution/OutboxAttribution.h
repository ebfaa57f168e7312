#pragma once
// The attribution layer of our builds: nothing leaves the machine. Every event and revenue record
// becomes one JSON line, appended to the outbox file (kOutboxFileName in the data folder, once the
// host has named the folder) and kept in Lines() as well.
//
//   {"kind":"event","token":"…","partner_parameters":{"param":"…"},"environment":"sandbox","time":…}
//   {"kind":"ad_revenue","source":"…","revenue":0.0025,"currency":"USD","network":"…","ad_unit":"…",
//    "placement":"…","environment":"sandbox","time":…}
//
// "time" is UTC seconds (engine::Clock). The app token of the configuration is never written to the
// outbox or the log; the start line names the environment only. Lines tracked before Start wait in
// memory and are written, in order, when it starts. A file that cannot be written is reported once
// in the log; the lines stay in memory and the game goes on.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/attribution/Attribution.h"

namespace engine {

class OutboxAttribution : public Attribution {
 public:
  static constexpr const char* kOutboxFileName = "attribution_outbox.jsonl";

  // The built-in service (Attribution::Current without an override).
  static OutboxAttribution& BuiltIn();

  // The data folder; empty: memory only.
  void SetFolder(std::filesystem::path folder);
  std::filesystem::path OutboxPath() const;

  void Start(const AttributionConfig& config) override;
  bool IsStarted() const override { return started_; }
  void TrackEvent(const AttributionEvent& event) override;
  void TrackAdRevenue(const AdRevenueRecord& record) override;

  // Every line written (or waiting for Start), oldest first.
  const std::vector<std::string>& Lines() const { return lines_; }
  bool HasAppToken() const { return hasAppToken_; }
  AttributionEnvironment Environment() const { return environment_; }
  // Back to the state before Start, without lines (tests).
  void Reset();

 private:
  void Add(std::string line);
  void Write(const std::string& line);

  std::filesystem::path folder_;
  bool started_ = false;
  bool hasAppToken_ = false;
  bool writeFailed_ = false;
  AttributionEnvironment environment_ = AttributionEnvironment::Sandbox;
  std::vector<std::string> lines_;
  size_t pendingFrom_ = 0;  // lines_[pendingFrom_..] wait for Start
};

}  // namespace engine
