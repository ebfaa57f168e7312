#pragma once
// One-line toast messages ("Not Enough Gem", "Ad is not ready"), shown for 1 s each; several may show
// at once.
#include <string_view>

#include "engine/core/Handle.h"
#include "game/effects/EffectSpawner.h"

#include "engine/render/Camera.h"

class ToastSpawner : public EffectSpawner {
  ENGINE_REFLECT(ToastSpawner)

 public:
  static ToastSpawner* Instance() { return instance.Get(); }
  // `cam`: the first camera of the scene, when empty.
  void LoadComponents() override;
  void OnCreated() override;

  // The toast 0.7 × the camera size below the middle of the view ((0, -0.7 × size, 0) while the camera
  // is at the origin), given back after 1 s.
  void ShowToast(std::string_view message);

 private:
  static engine::Ref<ToastSpawner> instance;
  engine::Ref<engine::Camera> cam;
};
