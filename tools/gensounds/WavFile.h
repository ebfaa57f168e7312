#pragma once
// Writes mono 16-bit PCM WAV files.
#include <string>
#include <vector>

namespace gensounds {

class WavFile {
 public:
  // Samples in -1..1 (clipped); false with a message when the file cannot be written.
  static bool Write(const std::string& path, const std::vector<float>& samples, int sampleRate, std::string& error);
};

}  // namespace gensounds
