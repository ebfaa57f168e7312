#pragma once
// Data assets that hold one value each. Nothing in the game reads them; they exist so content can.
#include <cstdint>

#include "engine/core/Asset.h"
#include "engine/core/Reflection.h"

class BooleanAsset : public engine::Asset {
  ENGINE_REFLECT(BooleanAsset)

 public:
  bool Value() const { return value; }
  void SetValue(bool v) { value = v; }

 private:
  bool value = false;
};

class FloatAsset : public engine::Asset {
  ENGINE_REFLECT(FloatAsset)

 public:
  float Value() const { return value; }
  void SetValue(float v) { value = v; }

 private:
  float value = 0.0f;
};

class IntegerAsset : public engine::Asset {
  ENGINE_REFLECT(IntegerAsset)

 public:
  int32_t Value() const { return value; }
  void SetValue(int32_t v) { value = v; }

 private:
  int32_t value = 0;
};
