/*
 * Builds the whole WAV file in memory, a 44-byte header followed by the samples, and writes it in
 * one go.
 */
#include "tools/gensounds/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace gensounds {
namespace {
// Low byte first, as RIFF requires, whatever the machine's own byte order.
void Put32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void Put16(std::string& s, uint16_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>(v >> 8));
}
}  // namespace

bool WavFile::Write(const std::string& path, const std::vector<float>& samples, int sampleRate, std::string& error) {
  const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::string out = "RIFF";
  // The size counts what follows this field: 4 for WAVE, 24 for the format chunk, 8 for the data
  // chunk's header.
  Put32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, static_cast<uint32_t>(sampleRate));
  // Bytes per second: one channel of two bytes per sample.
  Put32(out, static_cast<uint32_t>(sampleRate) * 2);
  Put16(out, 2);
  Put16(out, 16);
  out += "data";
  Put32(out, dataBytes);
  out.reserve(out.size() + dataBytes);
  for (float s : samples) {
    const float c = std::clamp(s, -1.0f, 1.0f);
    // Scaling by 32767 keeps +1.0 within int16_t; -1.0 becomes -32767.
    Put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(c * 32767.0f))));
  }
  std::ofstream f(path, std::ios::binary);
  if (!f || !f.write(out.data(), static_cast<std::streamsize>(out.size()))) {
    error = path + ": cannot be written";
    return false;
  }
  return true;
}

}  // namespace gensounds
