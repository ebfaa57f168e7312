#pragma once
// Debug log of the engine and the game. One line per call; the game's own lines start with "mivok - ".
// Tests can capture lines with a LogCapture to check what was written.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

void Log(LogLevel level, std::string_view message);
inline void LogInfo(std::string_view m) { Log(LogLevel::Info, m); }
inline void LogWarning(std::string_view m) { Log(LogLevel::Warning, m); }
inline void LogError(std::string_view m) { Log(LogLevel::Error, m); }

// Lines below this level are not printed to stderr (they still reach captures). Default: Info; kept in
// the engine context, so a test's threshold ends with it.
void SetLogThreshold(LogLevel level);

// Collects every line logged while it is alive (nesting allowed; innermost and outer all receive).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& Lines() const { return lines_; }
  bool Contains(std::string_view fragment) const;
  void Clear() { lines_.clear(); }

 private:
  friend void Log(LogLevel, std::string_view);
  std::vector<std::string> lines_;
};

}  // namespace engine
