#pragma once
// Typed helpers over the key-value store (engine::KeyValueStore::Current()) for values it has no kind
// for. The setters do not save; the caller does.
//
//   bool     integer 1 / 0; reads true exactly when the integer is 1 (any other value is false)
//   Color    string "r|g|b|a" of float texts; Vector2 "x|y"; Vector3 "x|y|z"
//            reading: split on '|'; unless the part count is exactly right the default comes back
//            whole (an absent key reads as the empty text: one part); a part that does not parse
//            gives 0 for that component
//   long     string of decimal digits; double: string of the default double text
//            reading: the entry, or the default's own text when absent, parsed; unparsable text
//            gives 0 (not the default)
// SetDouble refuses a value that is not finite (nothing is written; a warning names the key).
// Float and double texts are NumberText's, always with '.' (see NumberText.h).
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

class BasePrefs {
 public:
  static void SetBool(std::string_view key, bool value);
  static bool GetBool(std::string_view key, bool defaultValue);

  static void SetColor(std::string_view key, engine::Color value);
  static engine::Color GetColor(std::string_view key, engine::Color defaultValue);
  static engine::Color ParseColor(std::string_view key, engine::Color defaultValue);

  static void SetVector2(std::string_view key, engine::Vec2 value);
  static engine::Vec2 GetVector2(std::string_view key, engine::Vec2 defaultValue);
  static engine::Vec2 ParseVector2(std::string_view key, engine::Vec2 defaultValue);

  static void SetVector3(std::string_view key, engine::Vec3 value);
  static engine::Vec3 GetVector3(std::string_view key, engine::Vec3 defaultValue);
  // Also writes the three parts, joined by spaces, to the debug log.
  static engine::Vec3 ParseVector3(std::string_view key, engine::Vec3 defaultValue);

  static void SetLong(std::string_view key, int64_t value);
  static int64_t GetLong(std::string_view key, int64_t defaultValue);
  static int64_t ParseLong(std::string_view key, int64_t defaultValue);

  static void SetDouble(std::string_view key, double value);
  static double GetDouble(std::string_view key, double defaultValue);
  static double ParseDouble(std::string_view key, double defaultValue);

  // The float value of `text`, or 0 when it does not parse.
  static float FloatParse(std::string_view text);
};
