/*
 * Turns the text of one content file into a damaged variant and describes the change in words. A
 * share of the calls break the raw text; the rest edit one value of the parsed JSON or one
 * attribute of the opening svg tag, and fall back to raw damage when there is nothing to parse or
 * no such tag. Every choice comes from the one seeded generator, so adding, removing or moving a
 * draw changes which mutant a seed gives.
 */
#include "tools/contentfuzz/Mutator.h"

#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Every value of the document with its JSON pointer, the root included.
void Collect(json& value, const std::string& pointer, std::vector<std::pair<std::string, json*>>& out) {
  // The root goes in before its children, so the list is never empty. The pointers lead into the
  // document itself and are good only until it is edited, which is why the caller changes a single
  // target.
  out.emplace_back(pointer, &value);
  if (value.is_object()) {
    for (auto it = value.begin(); it != value.end(); ++it) Collect(it.value(), pointer + "/" + it.key(), out);
  } else if (value.is_array()) {
    for (size_t i = 0; i < value.size(); ++i) Collect(value[i], pointer + "/" + std::to_string(i), out);
  }
}

std::string Short(const json& v) {
  std::string s = v.dump();
  // Long values are cut to 40 bytes in all, 37 of the value and three dots.
  return s.size() > 40 ? s.substr(0, 37) + "..." : s;
}

}  // namespace

std::string Mutator::Mutate(const std::string& text, const std::string& extension, std::string& what) {
  if (Chance(12)) return DamageText(text, what);
  return extension == ".svg" ? MutateSvg(text, what) : MutateJson(text, what);
}

std::string Mutator::DamageText(const std::string& text, std::string& what) {
  if (text.empty()) return text;
  const size_t at = Below(text.size());
  switch (Below(4)) {
    case 0: what = "text cut at byte " + std::to_string(at); return text.substr(0, at);
    case 1: {
      std::string t = text;
      const char replacement = "{}[],:\"0a-\n"[Below(11)];
      what = "byte " + std::to_string(at) + " replaced by '" + std::string(1, replacement) + "'";
      t[at] = replacement;
      return t;
    }
    case 2: {
      what = "byte " + std::to_string(at) + " deleted";
      return text.substr(0, at) + text.substr(at + 1);
    }
    default: {
      // The brackets balance, so inside an empty list the text is still valid JSON, only very
      // deep. They are spliced in as text and never pass through a json value here.
      const size_t levels = Chance(50) ? 100000 : 150;
      what = std::to_string(levels) + " levels of lists inserted at byte " + std::to_string(at);
      return text.substr(0, at) + std::string(levels, '[') + std::string(levels, ']') + text.substr(at);
    }
  }
}

std::string Mutator::MutateJson(const std::string& text, std::string& what) {
  json doc = json::parse(text, nullptr, false);
  // Parsing runs with exceptions off, so malformed input arrives here as a discarded value.
  if (doc.is_discarded()) return DamageText(text, what);
  std::vector<std::pair<std::string, json*>> values;
  Collect(doc, "", values);
  auto& [pointer, target] = values[Below(values.size())];
  json& v = *target;
  // Taken now because the edits below overwrite the value in place.
  const std::string before = Short(v);
  const std::string place = pointer.empty() ? "/" : pointer;
  if (v.is_number() && Chance(85)) {
    const double d = v.get<double>();
    // 1e39 is past the range of a float and 2147483648 is one past the largest 32-bit int. The
    // result is stored as a double, so a 5 picked for d + 1.0 is written as 6.0.
    const double choices[] = {0.0, -1.0, -d, d * 1000.0, d * 1e9, 1e39, 1e300, 2147483648.0, 0.5, -1e9, d + 1.0};
    v = choices[Below(std::size(choices))];
  } else if (v.is_string() && Chance(85)) {
    switch (Below(4)) {
      case 0: v = ""; break;
      case 1: v = std::string(Chance(50) ? 200000 : 300, 'N'); break;
      case 2: v = "nan"; break;
      default: {
        // Another string of the same file: a reference to an asset of the wrong kind, a wrong path.
        std::vector<std::string> strings;
        // The target is a string itself, so the list has at least one entry, and the draw may
        // return the same text.
        for (auto& [p, other] : values)
          if (other->is_string()) strings.push_back(other->get<std::string>());
        v = strings[Below(strings.size())];
      }
    }
  } else if (v.is_array() && Chance(85)) {
    switch (Below(4)) {
      case 0: v = json::array(); break;
      case 1:
        // An empty list has no element to drop or double; it stays as it is and the report shows
        // equal text on both sides.
        if (!v.empty()) v.erase(Below(v.size()));
        break;
      case 2:
        if (!v.empty()) v.push_back(v[Below(v.size())]);
        break;
      default:
        // Each pass wraps the previous result, so [1] ends as [[[[1]]]].
        for (int i = 0; i < 3; ++i) v = json::array({v});
    }
  } else if (v.is_object() && !v.empty() && Chance(85)) {
    auto it = v.begin();
    std::advance(it, static_cast<long>(Below(v.size())));
    // A copy, since the report still needs the key after its entry is erased.
    const std::string key = it.key();
    if (Chance(70)) {
      v.erase(key);
      what = place + ": key \"" + key + "\" removed";
      return doc.dump(1);
    }
    v[std::string(Chance(50) ? 300 : 20, 'k')] = 1;
    what = place + ": unknown key added";
    return doc.dump(1);
  } else {
    // Empty objects, booleans and nulls end here, with the share of other values that missed their
    // own branch.
    const json kinds[] = {nullptr, true, "x", json::object(), json::array(), 7};
    v = kinds[Below(std::size(kinds))];
  }
  what = place + ": " + before + " -> " + Short(v);
  return doc.dump(1);
}

std::string Mutator::MutateSvg(const std::string& text, std::string& what) {
  const size_t start = text.find("<svg");
  const size_t end = start == std::string::npos ? std::string::npos : text.find('>', start);
  if (end == std::string::npos) return DamageText(text, what);
  const char* attributes[] = {"width", "height", "viewBox", "data-pivot"};
  const std::string name = attributes[Below(std::size(attributes))];
  const std::string values[] = {"nan", "inf", "1e999", "0", "-5", "", "abc", "100000", "0x10", "12em", "1 2 3"};
  const std::string value = values[Below(std::size(values))];
  // The tag is held without its closing bracket, so a new attribute can simply be appended.
  std::string tag = text.substr(start, end - start);
  const size_t at = tag.find(" " + name + "=\"");
  if (at == std::string::npos) {
    tag += " " + name + "=\"" + value + "\"";
    what = "<svg> " + name + " added as \"" + value + "\"";
  } else {
    // Skips the leading space, the name, the equals sign and the quote: for width that is 5 + 3 =
    // 8 characters, landing on the first one of the value.
    const size_t open = at + name.size() + 3;
    const size_t close = tag.find('"', open);
    if (Chance(25)) {
      tag.erase(at, close + 1 - at);
      what = "<svg> " + name + " removed";
    } else {
      tag.replace(open, close - open, value);
      what = "<svg> " + name + " = \"" + value + "\"";
    }
  }
  return text.substr(0, start) + tag + text.substr(end);
}
