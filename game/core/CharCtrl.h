#pragma once
// A passer-by: walks from one end of its path to the other with a random skin, always showing the
// front walk, and gives itself back to the passer-by pool on arrival.
#include <string>
#include <string_view>
#include <vector>

#include "game/core/AIMove.h"

class CharCtrl : public AIMove {
  ENGINE_REFLECT(CharCtrl)

 public:
  const std::vector<std::string>& Skins() const { return skins; }

  void LoadComponents() override;
  void LoadAllSkins() { AIMove::LoadAllSkins(skins); }

  void MoveTo(engine::SceneObject* target);
  // Passers-by always play the looping front walk; the state animator and sleep effect are untouched.
  void SetAnim(std::string_view name) override;

 private:
  std::vector<std::string> skins;
};
