/*
 * Stores typed values in a key-value store that is given only integers and strings here. Setters
 * turn a value into text, joining components with '|', and getters hand over to the matching Parse
 * method, which reads the text back. Colors and vectors fall back to the whole default on a wrong
 * part count, while longs and doubles send their default through the same text parser as a saved
 * value.
 */
#include "game/data/BasePrefs.h"

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/data/NumberText.h"

namespace {
engine::KeyValueStore& Store() { return engine::KeyValueStore::Current(); }

// Returns one part more than there are bars and keeps empty ones: "1||3" gives "1", "" and "3",
// and empty text gives one empty part. The parts are views into `text`, so its storage must
// outlive them.
std::vector<std::string_view> Split(std::string_view text) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    const size_t bar = text.find('|', start);
    parts.push_back(text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
    if (bar == std::string_view::npos) return parts;
    start = bar + 1;
  }
}

std::string Join(std::initializer_list<float> values) {
  std::string text;
  for (const float v : values) {
    if (!text.empty()) text += '|';
    text += NumberText::Float(v);
  }
  return text;
}
}  // namespace

void BasePrefs::SetBool(std::string_view key, bool value) { Store().SetInt(key, value ? 1 : 0); }

bool BasePrefs::GetBool(std::string_view key, bool defaultValue) {
  // The default takes the same integer form, so an absent key yields the default, while a stored 2
  // reads as false.
  return Store().GetInt(key, defaultValue ? 1 : 0) == 1;
}

void BasePrefs::SetColor(std::string_view key, engine::Color value) {
  Store().SetString(key, Join({value.r, value.g, value.b, value.a}));
}

engine::Color BasePrefs::GetColor(std::string_view key, engine::Color defaultValue) {
  return ParseColor(key, defaultValue);
}

engine::Color BasePrefs::ParseColor(std::string_view key, engine::Color defaultValue) {
  // Held in a local because the parts point into it; splitting the returned temporary directly
  // would leave them dangling.
  const std::string text = Store().GetString(key, "");
  const auto parts = Split(text);
  // "1|2|3" has three parts and gives the default, whereas "1|x|3|4" passes and only the second
  // component becomes 0.
  if (parts.size() != 4) return defaultValue;
  return {FloatParse(parts[0]), FloatParse(parts[1]), FloatParse(parts[2]), FloatParse(parts[3])};
}

void BasePrefs::SetVector2(std::string_view key, engine::Vec2 value) {
  Store().SetString(key, Join({value.x, value.y}));
}

engine::Vec2 BasePrefs::GetVector2(std::string_view key, engine::Vec2 defaultValue) {
  return ParseVector2(key, defaultValue);
}

engine::Vec2 BasePrefs::ParseVector2(std::string_view key, engine::Vec2 defaultValue) {
  const std::string text = Store().GetString(key, "");
  const auto parts = Split(text);
  if (parts.size() != 2) return defaultValue;
  return {FloatParse(parts[0]), FloatParse(parts[1])};
}

void BasePrefs::SetVector3(std::string_view key, engine::Vec3 value) {
  Store().SetString(key, Join({value.x, value.y, value.z}));
}

engine::Vec3 BasePrefs::GetVector3(std::string_view key, engine::Vec3 defaultValue) {
  return ParseVector3(key, defaultValue);
}

engine::Vec3 BasePrefs::ParseVector3(std::string_view key, engine::Vec3 defaultValue) {
  const std::string text = Store().GetString(key, "");
  const auto parts = Split(text);
  if (parts.size() != 3) return defaultValue;
  engine::Log(engine::LogLevel::Debug,
              "mivok - " + std::string(parts[0]) + " " + std::string(parts[1]) + " " + std::string(parts[2]));
  return {FloatParse(parts[0]), FloatParse(parts[1]), FloatParse(parts[2])};
}

void BasePrefs::SetLong(std::string_view key, int64_t value) { Store().SetString(key, NumberText::Int(value)); }

int64_t BasePrefs::GetLong(std::string_view key, int64_t defaultValue) { return ParseLong(key, defaultValue); }

int64_t BasePrefs::ParseLong(std::string_view key, int64_t defaultValue) {
  // With a default of 7, an absent key is read as the text of 7 and gives 7, but a stored "abc"
  // gives 0.
  return NumberText::ParseLong(Store().GetString(key, NumberText::Int(defaultValue))).value_or(0);
}

void BasePrefs::SetDouble(std::string_view key, double value) {
  // Tested before the write, so an infinity or NaN cannot replace the last good value.
  if (!std::isfinite(value)) {
    engine::LogWarning("mivok - " + std::string(key) + " not saved: " + NumberText::Double(value, '.') +
                       " is not a finite number; the saved value stays");
    return;
  }
  Store().SetString(key, NumberText::Double(value, NumberText::kSavedSeparator));
}

double BasePrefs::GetDouble(std::string_view key, double defaultValue) { return ParseDouble(key, defaultValue); }

double BasePrefs::ParseDouble(std::string_view key, double defaultValue) {
  // Uses the separator SetDouble writes with, so the default and a saved entry parse alike.
  const std::string fallback = NumberText::Double(defaultValue, NumberText::kSavedSeparator);
  return NumberText::ParseDouble(Store().GetString(key, fallback)).value_or(0.0);
}

float BasePrefs::FloatParse(std::string_view text) { return NumberText::ParseFloat(text).value_or(0.0f); }
