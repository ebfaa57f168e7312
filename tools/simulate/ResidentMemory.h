#pragma once
// The process's resident memory (VmRSS of /proc/self/status), in kibibytes; 0 where it cannot be read.
class ResidentMemory {
 public:
  static long Kilobytes();
};
