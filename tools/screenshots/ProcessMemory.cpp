/*
 * Scans the kernel's status text for one named field on each call; the public methods differ in
 * the field they ask for.
 */
#include "tools/screenshots/ProcessMemory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
long StatusField(const char* field) {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return 0;
  const size_t n = std::strlen(field);
  char line[256];
  long kb = 0;
  while (std::fgets(line, sizeof line, f))
    if (std::strncmp(line, field, n) == 0) {
      // strtol skips the padding and stops at the unit: "VmRSS:   5120 kB" gives 5120.
      kb = std::strtol(line + n, nullptr, 10);
      break;
    }
  std::fclose(f);
  return kb;
}
}  // namespace

long ProcessMemory::ResidentKilobytes() { return StatusField("VmRSS:"); }
long ProcessMemory::PeakKilobytes() { return StatusField("VmHWM:"); }
long ProcessMemory::AnonymousKilobytes() { return StatusField("RssAnon:"); }
long ProcessMemory::FileKilobytes() { return StatusField("RssFile:"); }
