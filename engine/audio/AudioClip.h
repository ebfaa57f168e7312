#pragma once
// A sound of the content: a .wav or .ogg file under content/sounds/. The loader reads only the header
// (format, rate, length); backends decode the file when it is first played.
#include <string>

#include "engine/core/Asset.h"

namespace engine {

class AudioClip : public Asset {
 public:
  // Makes the content loader read .wav and .ogg files as clips (the audio module's type list calls it).
  static void RegisterFileKinds();
  // Absolute path of the file.
  const std::string& Path() const { return path_; }
  void SetPath(std::string path) { path_ = std::move(path); }
  // Playing time in seconds at normal speed.
  double Length() const { return length_; }
  void SetLength(double seconds) { length_ = seconds; }
  int SampleRate() const { return sampleRate_; }
  void SetSampleRate(int hz) { sampleRate_ = hz; }
  int Channels() const { return channels_; }
  void SetChannels(int n) { channels_ = n; }

 private:
  std::string path_;
  double length_ = 0.0;
  int sampleRate_ = 0;
  int channels_ = 0;
};

}  // namespace engine
