#pragma once
// Builds small sound files in memory for the audio tests.
#include <cstdint>
#include <string>

namespace audiotest {

inline void Put32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
inline void Put16(std::string& s, uint16_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>(v >> 8));
}

// A 16-bit PCM WAV of `frames` sample frames of silence; `extraChunk` (already framed) goes before data.
inline std::string Wav(uint32_t frames, uint32_t rate = 44100, uint16_t channels = 1,
                       const std::string& extraChunk = "") {
  const uint16_t block = static_cast<uint16_t>(channels * 2);
  std::string fmt = "fmt ";
  Put32(fmt, 16);
  Put16(fmt, 1);
  Put16(fmt, channels);
  Put32(fmt, rate);
  Put32(fmt, rate * block);
  Put16(fmt, block);
  Put16(fmt, 16);
  std::string data = "data";
  Put32(data, frames * block);
  data.append(frames * block, '\0');
  std::string body = "WAVE" + fmt + extraChunk + data;
  std::string out = "RIFF";
  Put32(out, static_cast<uint32_t>(body.size()));
  return out + body;
}

// An Ogg page header (no checksum: the header reader does not verify it) followed by one packet.
inline std::string OggPage(uint8_t flags, uint64_t granule, const std::string& packet) {
  std::string s = "OggS";
  s.push_back('\0');
  s.push_back(static_cast<char>(flags));
  Put32(s, static_cast<uint32_t>(granule));
  Put32(s, static_cast<uint32_t>(granule >> 32));
  Put32(s, 1);  // serial
  Put32(s, 0);  // sequence
  Put32(s, 0);  // checksum
  s.push_back('\1');
  s.push_back(static_cast<char>(packet.size()));
  return s + packet;
}

inline std::string VorbisIdentification(uint8_t channels, uint32_t rate) {
  std::string p("\x01vorbis", 7);
  Put32(p, 0);  // version
  p.push_back(static_cast<char>(channels));
  Put32(p, rate);
  p.append(13, '\0');
  return p;
}

}  // namespace audiotest
