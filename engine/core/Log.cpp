/*
 * Hands each message to every live LogCapture and then, if its level reaches the threshold, prints
 * it to stderr with a prefix. The list of captures is one for the process, joined on construction
 * and left on destruction, while the threshold belongs to the current EngineContext.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/EngineContext.h"

namespace engine {
namespace {
struct LogThreshold {
  LogLevel level = LogLevel::Info;
};
std::vector<LogCapture*>& Captures() {
  static std::vector<LogCapture*> captures;
  return captures;
}
const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "[debug] ";
    case LogLevel::Info: return "[info] ";
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
  }
  return "";
}
}  // namespace

void Log(LogLevel level, std::string_view message) {
  for (LogCapture* c : Captures()) c->lines_.emplace_back(message);
  if (level < EngineContext::Current().Get<LogThreshold>().level) return;
  // The view need not end in a zero, so its length is passed as the precision.
  std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
}

void SetLogThreshold(LogLevel level) { EngineContext::Current().Get<LogThreshold>().level = level; }

LogCapture::LogCapture() { Captures().push_back(this); }
LogCapture::~LogCapture() {
  auto& c = Captures();
  // Removal is by address, so captures may end in any order.
  c.erase(std::remove(c.begin(), c.end(), this), c.end());
}
bool LogCapture::Contains(std::string_view fragment) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
}

}  // namespace engine
