#pragma once
// The gem counter: as GoldText, for GemCtrl and OnGemChanged.
#include "game/ui/BaseText.h"

class GemText : public BaseText {
  ENGINE_REFLECT(GemText)

 public:
  void OnFirstUpdate() override;
  void OnActivated() override;
  void GemChangedHandler(double gem);
};
