#pragma once
// content/sprites/characters/assembly.json: which parts make a character, in which order they are
// drawn (back to front) and where each part's pivot sits relative to the feet point (x right, y up,
// px). Part sprites are named char_<skin>_<part>_<view>.
#include <string>
#include <vector>

namespace svgsheet {

struct PartPlacement {
  std::string part;
  float x = 0;
  float y = 0;
  // A skin may leave an optional part out (hair under a hat, for example).
  bool optional = false;
};

class CharacterAssembly {
 public:
  // Reads and checks the file; Error() names the file and the field on failure.
  bool Load(const std::string& path);

  const std::vector<std::string>& Skins() const { return skins; }
  const std::vector<std::string>& Views() const { return views; }
  // Parts of `view` in draw order; empty for an unknown view.
  const std::vector<PartPlacement>& Parts(const std::string& view) const;
  static std::string SpriteName(const std::string& skin, const std::string& part, const std::string& view);
  const std::string& Error() const { return error; }

 private:
  bool Fail(const std::string& field, const std::string& expected);

  std::string path;
  std::vector<std::string> skins;
  std::vector<std::string> views;
  std::vector<std::vector<PartPlacement>> parts;
  std::string error;
};

}  // namespace svgsheet
