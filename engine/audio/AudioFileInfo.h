#pragma once
// Reads the playing time of a sound file from its header, without decoding it.
// WAV: RIFF/WAVE with a "fmt " chunk (PCM, IEEE float or extensible) and a "data" chunk.
// OGG: an Ogg Vorbis stream; the length is the last page's granule position ÷ the sample rate.
// On failure `error` names the part of the file and what was expected there.
#include <string>
#include <string_view>

namespace engine {

struct AudioFileInfo {
  double seconds = 0.0;
  int sampleRate = 0;
  int channels = 0;

  static bool ReadWav(std::string_view bytes, AudioFileInfo& out, std::string& error);
  static bool ReadOgg(std::string_view bytes, AudioFileInfo& out, std::string& error);
};

}  // namespace engine
