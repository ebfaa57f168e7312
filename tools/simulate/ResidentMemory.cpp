/*
 * Scans the Linux process status text for the resident memory line and returns its number, or 0 if
 * none is found.
 */
#include "tools/simulate/ResidentMemory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

long ResidentMemory::Kilobytes() {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return 0;
  char line[256];
  long kb = 0;
  while (std::fgets(line, sizeof line, f)) {
    if (std::strncmp(line, "VmRSS:", 6) == 0) {
      kb = std::strtol(line + 6, nullptr, 10);
      break;
    }
  }
  std::fclose(f);
  return kb;
}
