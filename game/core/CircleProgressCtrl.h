#pragma once
// A progress ring: fills over a given game time, reports when the time is up, then goes back to its
// pool at the end of that frame.
//
// Contract of StartProgress(time, OnDone): the fill is stepped once per frame, the first step in the
// frame the ring starts; OnDone runs on the frame after the accumulated frame time reached `time`
// (at once with time <= 0), never earlier. A ring recalled before that stops with its sequence and
// never runs OnDone.
#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "game/base/BaseBehaviour.h"

#include "engine/render/Image.h"

class CircleProgressCtrl : public BaseBehaviour {
  ENGINE_REFLECT(CircleProgressCtrl)

 public:
  engine::Image* Progress() const { return progress.Get(); }

  void LoadComponents() override;
  void StartProgress(float time, std::function<void()> OnDone);

 private:
  engine::Sequence Run(float time);

  engine::Ref<engine::Image> progress;
  std::function<void()> onDone;
};
