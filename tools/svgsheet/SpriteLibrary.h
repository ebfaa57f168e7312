#pragma once
// Every SVG under a sprite folder, found by asset name (file name without extension). Names are
// unique across sub-folders because content refers to sprites by name alone.
#include "tools/svgsheet/SvgFile.h"

#include <map>
#include <string>
#include <vector>

struct SDL_Surface;

namespace svgsheet {

class SpriteLibrary {
 public:
  SpriteLibrary() = default;
  ~SpriteLibrary();
  SpriteLibrary(const SpriteLibrary&) = delete;
  SpriteLibrary& operator=(const SpriteLibrary&) = delete;

  // Loads and checks every .svg below `root` in path order; problems are collected in Errors().
  void LoadFolder(const std::string& root);

  const std::vector<SvgFile>& Sprites() const { return sprites; }
  const SvgFile* Find(const std::string& name) const;
  // Rasterised picture at `scale`, cached; owned by the library. nullptr for an unknown name.
  SDL_Surface* Image(const std::string& name, float scale);
  const std::vector<std::string>& Errors() const { return errors; }
  void AddError(const std::string& e) { errors.push_back(e); }

 private:
  std::vector<SvgFile> sprites;
  std::map<std::string, size_t> byName;
  std::map<std::pair<std::string, int>, SDL_Surface*> cache;
  std::vector<std::string> errors;
};

}  // namespace svgsheet
