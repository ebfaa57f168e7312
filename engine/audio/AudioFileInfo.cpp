/*
 * Computes how long a WAV or Ogg Vorbis sound plays from a few header fields. Both readers take
 * the file's bytes as a view, check lengths before reading through the little-endian helpers, and
 * divide a sample count by the sample rate. The result struct is filled just before returning
 * true, so a failed call leaves it untouched and sets the error text instead.
 */
#include "engine/audio/AudioFileInfo.h"

#include <cstdint>
#include <cstring>

namespace engine {
namespace {

// Builds the value byte by byte, so it needs neither alignment nor a little-endian machine: 44 AC
// 00 00 gives 0xAC44, which is 44100. There is no bounds check here; the caller must make sure
// four bytes exist at this offset.
uint32_t U32(std::string_view b, size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(b.data() + at);
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}
uint16_t U16(std::string_view b, size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(b.data() + at);
  return static_cast<uint16_t>(p[0] | p[1] << 8);
}
uint64_t U64(std::string_view b, size_t at) {
  return static_cast<uint64_t>(U32(b, at)) | static_cast<uint64_t>(U32(b, at + 4)) << 32;
}

bool Fail(std::string& error, std::string message) {
  error = std::move(message);
  return false;
}

}  // namespace

bool AudioFileInfo::ReadWav(std::string_view b, AudioFileInfo& out, std::string& error) {
  if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE")
    return Fail(error, "header: expected a RIFF/WAVE file");
  bool haveFormat = false;
  uint16_t format = 0, channels = 0, blockAlign = 0, bits = 0;
  uint32_t rate = 0;
  size_t at = 12;
  while (at + 8 <= b.size()) {
    const std::string_view id = b.substr(at, 4);
    const uint32_t size = U32(b, at + 4);
    const size_t body = at + 8;
    if (id == "fmt ") {
      if (size < 16 || body + 16 > b.size()) return Fail(error, "fmt chunk: expected at least 16 bytes");
      format = U16(b, body);
      channels = U16(b, body + 2);
      rate = U32(b, body + 4);
      blockAlign = U16(b, body + 12);
      bits = U16(b, body + 14);
      if (format != 1 && format != 3 && format != 0xFFFE)
        return Fail(error, "fmt chunk: format: expected PCM (1), IEEE float (3) or extensible, found " +
                               std::to_string(format));
      if (channels == 0 || rate == 0 || blockAlign == 0 || bits == 0)
        return Fail(error, "fmt chunk: expected non-zero channels, sample rate, block size and bits");
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat) return Fail(error, "data chunk: expected the fmt chunk before it");
      // A streamed writer may leave the size at its maximum: the data then runs to the end of the file.
      const size_t available = b.size() - body;
      const size_t bytes = size > available ? available : size;
      out.sampleRate = static_cast<int>(rate);
      out.channels = channels;
      // The whole-number division drops an incomplete last block: 176402 bytes at 4 per block give
      // 44100 blocks, which is 1.0 s at 44100 Hz.
      out.seconds = static_cast<double>(bytes / blockAlign) / static_cast<double>(rate);
      return true;
    }
    at = body + size + (size & 1);  // chunks are padded to even sizes
  }
  return Fail(error, haveFormat ? "data chunk: expected one, found none" : "fmt chunk: expected one, found none");
}

bool AudioFileInfo::ReadOgg(std::string_view b, AudioFileInfo& out, std::string& error) {
  // First page: the Vorbis identification header ("\x01vorbis", version, channels, rate).
  if (b.size() < 28 || b.substr(0, 4) != "OggS") return Fail(error, "header: expected an Ogg stream (\"OggS\")");
  const size_t segments = static_cast<unsigned char>(b[26]);
  // The page header is 27 bytes followed by one size byte per segment. With 1 segment the packet
  // starts at 28, its channel count is at 39 and its rate at 40 to 43.
  const size_t packet = 27 + segments;
  if (packet + 16 > b.size() || b.substr(packet, 7) != std::string_view("\x01vorbis", 7))
    return Fail(error, "first packet: expected a Vorbis identification header");
  const int channels = static_cast<unsigned char>(b[packet + 11]);
  const uint32_t rate = U32(b, packet + 12);
  if (channels == 0 || rate == 0) return Fail(error, "first packet: expected non-zero channels and sample rate");

  // Last page: search backwards for its capture pattern; its granule position counts samples.
  for (size_t at = b.size() >= 27 ? b.size() - 27 : 0;; --at) {
    // Starting 27 bytes from the end, the size of the smallest page header, keeps the flag and
    // granule reads inside the data. Bit 0x04 marks the end-of-stream page; a match without it is
    // passed over.
    if (std::memcmp(b.data() + at, "OggS", 4) == 0 && (static_cast<unsigned char>(b[at + 5]) & 0x04)) {
      const uint64_t granule = U64(b, at + 6);
      out.sampleRate = static_cast<int>(rate);
      out.channels = channels;
      out.seconds = static_cast<double>(granule) / static_cast<double>(rate);
      return true;
    }
    // The index is unsigned, so the loop must leave at 0 before the decrement wraps it round.
    if (at == 0) break;
  }
  return Fail(error, "last page: expected an end-of-stream page");
}

}  // namespace engine
