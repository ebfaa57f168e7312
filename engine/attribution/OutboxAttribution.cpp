/*
 * Turns tracked events and ad revenue into JSON lines, kept in memory and appended to a file when
 * a folder is set. Both Track methods build a line and pass it to Add, which stores it and, once
 * started, hands it to Write. Start writes the lines that were waiting; pendingFrom_ marks the
 * first of them.
 */
#include "engine/attribution/OutboxAttribution.h"

#include "engine/core/EngineContext.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace engine {

OutboxAttribution& OutboxAttribution::BuiltIn() {
  struct BuiltInSlot {
    OutboxAttribution outbox;
  };
  return EngineContext::Current().Get<BuiltInSlot>().outbox;
}

void OutboxAttribution::SetFolder(std::filesystem::path folder) {
  folder_ = std::move(folder);
  // A new folder gets a fresh attempt even if writing to the previous one failed.
  writeFailed_ = false;
}

std::filesystem::path OutboxAttribution::OutboxPath() const {
  return folder_.empty() ? std::filesystem::path() : folder_ / kOutboxFileName;
}

// The folder is kept, and an outbox file already on disk is not touched.
void OutboxAttribution::Reset() {
  started_ = false;
  hasAppToken_ = false;
  writeFailed_ = false;
  environment_ = AttributionEnvironment::Sandbox;
  lines_.clear();
  pendingFrom_ = 0;
}

void OutboxAttribution::Start(const AttributionConfig& config) {
  if (started_) return;
  started_ = true;
  // Only whether a token was given is remembered, not the token itself.
  hasAppToken_ = !config.appToken.empty();
  environment_ = config.environment;
  LogInfo(std::string("Attribution: started in ") +
          (config.environment == AttributionEnvironment::Production ? "production" : "sandbox") +
          (hasAppToken_ ? "" : " without an app token") + ", outbox " +
          (folder_.empty() ? std::string("in memory") : OutboxPath().string()));
  // With three lines tracked before the start, this writes 0 to 2 and then moves pendingFrom_ to
  // 3.
  for (size_t i = pendingFrom_; i < lines_.size(); ++i) Write(lines_[i]);
  pendingFrom_ = lines_.size();
}

void OutboxAttribution::TrackEvent(const AttributionEvent& event) {
  nlohmann::json line = {{"kind", "event"}, {"token", event.token}};
  if (!event.partnerParameters.empty()) {
    nlohmann::json params = nlohmann::json::object();
    for (const auto& [key, value] : event.partnerParameters) params[key] = value;
    line["partner_parameters"] = std::move(params);
  }
  line["environment"] = environment_ == AttributionEnvironment::Production ? "production" : "sandbox";
  line["time"] = Clock::UtcNowSeconds();
  // Compact output escapes line breaks inside strings, so a record stays on one line. The replace
  // handler substitutes invalid UTF-8, where the default would throw.
  Add(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void OutboxAttribution::TrackAdRevenue(const AdRevenueRecord& record) {
  nlohmann::json line = {{"kind", "ad_revenue"},         {"source", record.source},   {"revenue", record.revenue},
                         {"currency", record.currency},  {"network", record.network}, {"ad_unit", record.adUnit},
                         {"placement", record.placement}};
  line["environment"] = environment_ == AttributionEnvironment::Production ? "production" : "sandbox";
  line["time"] = Clock::UtcNowSeconds();
  Add(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void OutboxAttribution::Add(std::string line) {
  lines_.push_back(std::move(line));
  if (started_) {
    Write(lines_.back());
    pendingFrom_ = lines_.size();
  }
}

void OutboxAttribution::Write(const std::string& line) {
  if (folder_.empty() || writeFailed_) return;
  std::ofstream out(OutboxPath(), std::ios::app | std::ios::binary);
  if (out) out << line << '\n';
  if (!out) {
    // Stays set until SetFolder or Reset, so the warning is not repeated for each line.
    writeFailed_ = true;
    LogWarning("Attribution: cannot write the outbox " + OutboxPath().string() +
               "; further lines are kept in memory only");
  }
}

}  // namespace engine
