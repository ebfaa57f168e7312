#pragma once
// The states the screenshots show, each with the saved game it starts from and the steps that reach it
// through the pointer path, and the file it is saved as under docs/screenshots/.
#include <string>
#include <vector>

#include "tools/screenshots/Director.h"
#include "tools/screenshots/SaveRecipe.h"

namespace engine {
class AssetDatabase;
}

struct ShotState {
  std::string name;   // the --state value
  std::string file;   // the PNG's file name
  std::string about;  // one line for --list
};

class ShotCatalog {
 public:
  static const std::vector<ShotState>& States();
  static const ShotState* Find(const std::string& name);

  // The save of `state` on this content; false with a message when the content cannot give it (no
  // two-kind restaurant, no next restaurant to renovate into).
  static bool Recipe(const std::string& state, const engine::AssetDatabase& assets, SaveRecipe& recipe,
                     std::string& error);
  // The steps from the launch to the picture of `state`, saved as `pngPath`.
  static void AddSteps(const std::string& state, const std::string& pngPath, Director& d);

  // From the launch: the tap to play once the bar is full, then the restaurant with nothing over it.
  static void AddPlay(Director& d);
};
