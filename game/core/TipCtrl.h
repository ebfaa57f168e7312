#pragma once
// A tip pile on a table: grows with every tip of the table's customers until the player taps it (the
// camera controller collects it). Going inactive empties it, so a reused pile starts at 0.
#include "engine/core/Handle.h"
#include "game/base/BaseBehaviour.h"

#include "engine/render/Text.h"

class TipCtrl : public BaseBehaviour {
  ENGINE_REFLECT(TipCtrl)

 public:
  double TotalTip() const { return totalTip; }
  void SetTotalTip(double v) { totalTip = v; }
  engine::SceneObject* Position() const { return position.Get(); }
  void SetPosition(engine::SceneObject* v) { position = v; }
  engine::Text* Text() const { return text.Get(); }

  void LoadComponents() override;
  void OnDeactivated() override;

  // Adds `value` and shows the new total in the big-number format.
  void Tip(double value);

 private:
  engine::Ref<engine::Text> text;
  engine::ObjectRef position;
  double totalTip = 0.0;
};
