#pragma once
// Whether content that passed the check can be played: the real game scene runs headless on a fresh
// in-memory save placed in one restaurant, played by the autoplayer through the pointer path, until
// its first purchase (a dish unlocked or levelled, an upgrade or a vault level bought). Run in a child
// process of the fuzzer, so a crash or a hang is counted rather than fatal.
#include <cstdint>
#include <string>

class PlayCheck {
 public:
  enum Outcome : int { kPlayable = 0, kRefused = 2, kNoPurchase = 20 };

  // The restaurant to play: its place in the city list, its asset name and display name.
  struct Placement {
    int city = 0;
    int restaurant = 0;
    std::string asset;
    std::string name;
  };

  // Plays for at most `maxSeconds` of game time; returns an Outcome as the exit code for the child
  // (the host's own code when it stops for another reason).
  static int Run(const std::string& contentDir, const Placement& where, double maxSeconds, uint64_t seed);
};
