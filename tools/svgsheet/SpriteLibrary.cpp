/*
 * Loads the sprites below a folder, indexes them by name and hands out rasterised pictures.
 * LoadFolder has to run before Find or Image can return anything. byName holds positions in
 * `sprites`, and Image fills a cache whose surfaces live as long as the library.
 */
#include "tools/svgsheet/SpriteLibrary.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace svgsheet {

SpriteLibrary::~SpriteLibrary() {
  // Callers of Image borrow these surfaces and must not free them.
  for (auto& [key, surface] : cache) SDL_FreeSurface(surface);
}

void SpriteLibrary::LoadFolder(const std::string& root) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(root, ec)) {
    errors.push_back(root + ": folder: expected a folder of SVG sprites");
    return;
  }
  std::vector<fs::path> files;
  // The error_code overloads end the walk on a folder error instead of throwing.
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (it->is_regular_file() && it->path().extension() == ".svg") files.push_back(it->path());
  }
  // Directory order is unspecified; sorting makes the sprite order repeatable and decides which of
  // two equal names is kept.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    SvgFile svg;
    if (!svg.Load(file.string())) {
      errors.push_back(svg.Error());
      continue;
    }
    fs::path relative = fs::relative(file, root, ec);
    // The group is the first folder below root: "ui/icons/ok.svg" gets "ui", and a file directly
    // in root gets an empty group.
    svg.SetGroup(relative.has_parent_path() ? relative.begin()->string() : std::string());
    // The index is taken before the push_back below, so it is the position this sprite will have.
    // On a duplicate, emplace changes nothing and the earlier sprite stays.
    auto [it, fresh] = byName.emplace(svg.Name(), sprites.size());
    if (!fresh) {
      errors.push_back(svg.Path() + ": file name: expected a sprite name not used elsewhere (also " +
                       sprites[it->second].Path() + ")");
      continue;
    }
    sprites.push_back(std::move(svg));
  }
}

// The pointer refers into the vector, so loading more sprites can invalidate it.
const SvgFile* SpriteLibrary::Find(const std::string& name) const {
  auto it = byName.find(name);
  return it == byName.end() ? nullptr : &sprites[it->second];
}

SDL_Surface* SpriteLibrary::Image(const std::string& name, float scale) {
  auto it = byName.find(name);
  if (it == byName.end()) return nullptr;
  // Keyed by thousandths, as floats make poor keys: 0.608 and 0.6081 both become 608 and share a
  // picture.
  auto key = std::make_pair(name, static_cast<int>(std::lround(scale * 1000)));
  auto cached = cache.find(key);
  if (cached != cache.end()) return cached->second;
  SDL_Surface* surface = sprites[it->second].Rasterise(scale);
  // Failures are not cached, so a later call tries again.
  if (surface) cache.emplace(key, surface);
  return surface;
}

}  // namespace svgsheet
