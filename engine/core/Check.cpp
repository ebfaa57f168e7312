/*
 * Reports a failed check with its location, then aborts in a checked build or logs and returns
 * false otherwise.
 */
#include "engine/core/Check.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace engine::detail {

bool ExpectFailed(const char* file, int line, const char* function, const char* expected) {
  std::string message = std::string(file) + ":" + std::to_string(line) + ": " + function + ": expected " + expected;
#if defined(SNACK_CHECKED)
  std::fprintf(stderr, "engine check failed: %s\n", message.c_str());
  // abort need not flush streams, so the report is flushed first.
  std::fflush(stderr);
  std::abort();
#else
  LogError(message);
  return false;
#endif
}

}  // namespace engine::detail
