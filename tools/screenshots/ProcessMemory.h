#pragma once
// This process's memory as the kernel counts it (/proc/self/status), in kibibytes; 0 where it cannot
// be read. PeakKilobytes is VmHWM, the highest resident size since the process began, so reading it
// last thing before exit gives the run's peak.
class ProcessMemory {
 public:
  static long ResidentKilobytes();
  static long PeakKilobytes();
  // The resident size split: private memory, pages of mapped files (program, libraries, fonts).
  static long AnonymousKilobytes();
  static long FileKilobytes();
};
