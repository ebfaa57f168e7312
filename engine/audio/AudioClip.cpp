/*
 * Registers loaders for .wav and .ogg files that build an AudioClip from the file's path and
 * header data. Both go through LoadClip, which differs only in the reader it calls; the samples
 * are not decoded here.
 */
#include "engine/audio/AudioClip.h"

#include <fstream>
#include <sstream>

#include "engine/audio/AudioFileInfo.h"
#include "engine/content/ContentLoader.h"

namespace engine {
namespace {

std::unique_ptr<Asset> LoadClip(const std::filesystem::path& file, ContentError& error, bool ogg) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error.message = "cannot be read";
    return nullptr;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string bytes = ss.str();
  AudioFileInfo info;
  std::string message;
  if (!(ogg ? AudioFileInfo::ReadOgg(bytes, info, message) : AudioFileInfo::ReadWav(bytes, info, message))) {
    // "<place>: <what was expected>" from the reader: split so the message reads like other content errors.
    const size_t colon = message.find(": ");
    // Splits at the first separator: "data: too short" gives the place "data" and the message "too
    // short". Without one, the whole text becomes the message and the place is left as it was.
    if (colon != std::string::npos) {
      error.place = message.substr(0, colon);
      error.message = message.substr(colon + 2);
    } else {
      error.message = message;
    }
    return nullptr;
  }
  auto clip = std::make_unique<AudioClip>();
  // An absolute path still finds the file if the working directory changes later.
  clip->SetPath(std::filesystem::absolute(file).string());
  clip->SetLength(info.seconds);
  clip->SetSampleRate(info.sampleRate);
  clip->SetChannels(info.channels);
  return clip;
}

}  // namespace

void AudioClip::RegisterFileKinds() {
  ContentLoader::RegisterFileKind(
      ".wav", [](const std::filesystem::path& f, ContentError& e) { return LoadClip(f, e, false); });
  ContentLoader::RegisterFileKind(".ogg",
                                  [](const std::filesystem::path& f, ContentError& e) { return LoadClip(f, e, true); });
}

}  // namespace engine
