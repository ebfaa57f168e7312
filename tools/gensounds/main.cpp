// Writes the game's sounds into content/sounds/ (or the folder given): background.wav, click.wav,
// collect_gold.wav, open_chest.wav. Every sound is synthesised here; the output is the same on every run.
//
//   gensounds [OUTPUT_FOLDER]
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/gensounds/Synth.h"
#include "tools/gensounds/Tracks.h"
#include "tools/gensounds/WavFile.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: gensounds [OUTPUT_FOLDER]\n");
    return 2;
  }
  const std::filesystem::path out = argc == 2 ? argv[1] : SNACK_SOURCE_DIR "/content/sounds";
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  if (ec) {
    std::fprintf(stderr, "gensounds: %s: cannot be created: %s\n", out.string().c_str(), ec.message().c_str());
    return 1;
  }
  struct Clip {
    const char* name;
    std::vector<float> samples;
  };
  const Clip clips[] = {{"background", gensounds::BackgroundMusic()},
                        {"click", gensounds::Click()},
                        {"collect_gold", gensounds::CollectGold()},
                        {"open_chest", gensounds::OpenChest()}};
  for (const Clip& c : clips) {
    std::string error;
    const std::string path = (out / (std::string(c.name) + ".wav")).string();
    if (!gensounds::WavFile::Write(path, c.samples, gensounds::kRate, error)) {
      std::fprintf(stderr, "gensounds: %s\n", error.c_str());
      return 1;
    }
    std::printf("%s: %.2f s\n", path.c_str(), static_cast<double>(c.samples.size()) / gensounds::kRate);
  }
  return 0;
}
