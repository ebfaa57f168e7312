/*
 * Turns a map of saved entries into a line of text and back, and decides which entries are
 * acceptable. Encode filters the entries through CheckEntry, builds a JSON body and hands it to
 * Wrap, which adds the prefix and checksum. Decode undoes those layers from the outside in, and
 * puts each entry through the same CheckEntry before it returns a map. RuleFor is the shared
 * source of the kind and range for a key, so a new saved key has to be added there to travel in a
 * code.
 */
#include "game/data/SaveCode.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Enum.h"
#include "game/data/CitySO.h"
#include "game/data/DishType.h"
#include "game/data/NumberText.h"
#include "game/data/Prefs.h"

namespace {
using Json = nlohmann::json;

// --- base64 (RFC 4648, with padding) and CRC-32 (IEEE 802.3): both a few lines, and the browser build
// gets them without another library.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Packs three bytes into 24 bits and writes them as four 6-bit characters. A final group of n
// bytes gives n + 1 characters and is filled with '=': the single byte "M" (0x4d) becomes
// 0x4d0000, whose sixes are 19 and 16, hence "TQ==".
std::string Base64Encode(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t n = std::min<size_t>(3, bytes.size() - i);
    uint32_t v = 0;
    for (size_t k = 0; k < 3; ++k) v = (v << 8) | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
    for (size_t k = 0; k < 4; ++k) out += k <= n ? kAlphabet[(v >> (18 - 6 * k)) & 63] : '=';
  }
  return out;
}

// Reverses Base64Encode, giving nothing for empty text or a length that is not a multiple of four.
// Padding counts only in the last two places of the last group; elsewhere '=' has the value -1 and
// is refused like a foreign character.
std::optional<std::string> Base64Decode(std::string_view text) {
  if (text.empty() || text.size() % 4 != 0) return std::nullopt;
  std::array<int, 256> value{};
  value.fill(-1);
  for (int i = 0; i < 64; ++i) value[static_cast<unsigned char>(kAlphabet[i])] = i;
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    uint32_t v = 0;
    int padding = 0;
    for (size_t k = 0; k < 4; ++k) {
      const char c = text[i + k];
      if (c == '=' && last && k >= 2) {
        ++padding;
        v <<= 6;
        continue;
      }
      const int d = value[static_cast<unsigned char>(c)];
      if (d < 0 || padding > 0) return std::nullopt;  // a foreign character, or data after padding
      v = (v << 6) | static_cast<uint32_t>(d);
    }
    // Each '=' drops one byte of the group: "TQ==" has two, so just the top byte, "M", is written.
    for (int k = 0; k < 3 - padding; ++k) out += static_cast<char>((v >> (16 - 8 * k)) & 0xff);
  }
  return out;
}

// Bitwise form without a lookup table. The term 0 - (crc & 1) is all ones when the low bit is set
// and zero otherwise, so the polynomial is applied without a branch.
uint32_t Crc32(std::string_view bytes) {
  uint32_t crc = 0xffffffffu;
  for (unsigned char b : bytes) {
    crc ^= b;
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Leading zeros are kept because Decode compares the digits as text; the ninth char holds the
// terminating zero.
std::string Hex32(uint32_t v) {
  char text[9];
  std::snprintf(text, sizeof text, "%08x", v);
  return text;
}

// --- the entries a save may hold ------------------------------------------------------------------------
enum class Kind { Int, Float, String };
// Both bounds are inclusive. For String entries they apply to the number the text spells, except
// for the restaurant name, whose length is checked instead.
struct Rule {
  Kind kind;
  double min;
  double max;
};
// The same ranges Prefs reads the keys with: a code holds what the game itself would accept.
constexpr double kMaxInt = std::numeric_limits<int32_t>::max();
constexpr size_t kMaxText = 200;  // restaurant names and key suffixes are content names

constexpr Rule kBool{Kind::Int, 0, 1};
// Gold, gems, seconds since 1970: finite, not negative.
constexpr Rule kAmount{Kind::String, 0, std::numeric_limits<double>::max()};
// The minimum is the smallest positive float, which shuts out a speed of 0 although the bounds are
// inclusive.
constexpr Rule kSpeed{Kind::Float, std::numeric_limits<float>::denorm_min(), 1000};

// Finds the rule for a key, first by exact match, then as a family name followed by '_' and a
// suffix, such as "OPEN_RESTAURANT_" plus a restaurant's name. A key that fits neither has no
// rule, and CheckEntry then refuses it.
std::optional<Rule> RuleFor(std::string_view key) {
  struct Fixed {
    std::string_view key;
    Rule rule;
  };
  static const Fixed kFixed[] = {
      {Prefs::IS_MUSIC_ON, kBool},
      {Prefs::IS_SFX_ON, kBool},
      {Prefs::IS_VIBRATION_ON, kBool},
      {Prefs::TUTORIAL_UPGRADE, kBool},
      {Prefs::TUTORIAL_VAULT, kBool},
      {Prefs::IS_RATE, kBool},
      {Prefs::GOLD, kAmount},
      {Prefs::GEM, kAmount},
      {Prefs::TIME_OFFLINE, kAmount},
      {Prefs::TIME_BOOST_AWAY, kAmount},
      {Prefs::CURRENT_TIME_BOOST, {Kind::Float, 0, std::numeric_limits<float>::max()}},
      {Prefs::SPEED_STAFF, kSpeed},
      {Prefs::SPEED_CUSTOMER, kSpeed},
      {Prefs::SPEED_CHEF, kSpeed},
      {Prefs::DAY_GET_FREE_GEM, {Kind::Int, 0, 31}},
      {Prefs::CITY, {Kind::Int, 0, 1000}},
      {Prefs::RESTAURANT, {Kind::Int, 0, 1000}},
      {Prefs::RESTAURANT_NAME, {Kind::String, 0, 0}},
      {Prefs::NUMBER_NOTATION, {Kind::Int, 0, 1}},
      {Prefs::TEXT_SIZE, {Kind::Int, 0, 1}},
      {Prefs::STAT_GOLD_EARNED, kAmount},
      {Prefs::STAT_DISHES_SERVED, {Kind::Int, 0, kMaxInt}},
      {Prefs::STAT_CUSTOMERS, {Kind::Int, 0, kMaxInt}},
      {Prefs::STAT_RENOVATIONS, {Kind::Int, 0, kMaxInt}},
      {Prefs::STAT_TIME_PLAYED, kAmount},
      {Prefs::STAT_BEST_GOLD_PER_MINUTE, kAmount},
  };
  for (const Fixed& f : kFixed)
    if (f.key == key) return f.rule;

  auto suffixOf = [&](std::string_view family) -> std::optional<std::string_view> {
    // The size test comes first so that key[family.size()] stays in range, and it also refuses an
    // empty suffix.
    if (key.size() <= family.size() + 1 || key.substr(0, family.size()) != family || key[family.size()] != '_')
      return std::nullopt;
    return key.substr(family.size() + 1);
  };
  // A dish suffix must be the name of a DishType value, and its level may go down to -1, unlike
  // the vault level below.
  if (auto dish = suffixOf(Prefs::LEVEL_DISH)) {
    if (!engine::ParseEnum<DishType>(*dish)) return std::nullopt;
    return Rule{Kind::Int, -1, kMaxInt};
  }
  for (std::string_view family : {Prefs::LEVEL_VAULT, Prefs::IS_UPGRADE, Prefs::OPEN_RESTAURANT})
    if (auto suffix = suffixOf(family)) {
      // These suffixes are not compared with the content, so their length is the one limit on
      // them.
      if (suffix->size() > kMaxText) return std::nullopt;
      return family == Prefs::LEVEL_VAULT ? Rule{Kind::Int, 0, kMaxInt} : kBool;
    }
  return std::nullopt;
}

const char* KindName(Kind k) {
  switch (k) {
    case Kind::Int: return "a whole number";
    case Kind::Float: return "a number";
    case Kind::String: return "text";
  }
  return "";
}

std::string Range(const Rule& r) { return NumberText::Double(r.min) + " to " + NumberText::Double(r.max); }

// A save code's body is two levels deep; refusing anything deeper before parsing keeps a crafted code
// from costing the parser (and the value's teardown) a deep recursion.
bool NestedAtMost(std::string_view json, int limit) {
  // Brackets inside strings do not count, and a backslash hides the character after it, so \" does
  // not end a string. Opening and closing kinds are not matched here; malformed JSON is left for
  // the parser to reject.
  int depth = 0;
  bool inString = false, escaped = false;
  for (char c : json) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      if (++depth > limit) return false;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return true;
}

// Keeps error messages short when a key or value from a pasted code is very long.
std::string ShortKey(std::string_view key) {
  return key.size() > 60 ? std::string(key.substr(0, 60)) + "…" : std::string(key);
}
}  // namespace

// Checks run from the key to its kind to its value, and the first failure is the answer. The kind
// must be settled before the value is read: an Int is not accepted for a Float key, even when the
// number would fit.
std::string SaveCode::CheckEntry(std::string_view key, const engine::StoreValue& value) {
  const std::optional<Rule> rule = RuleFor(key);
  // Appended: GCC 12 at -O3 falsely warns (-Wrestrict) on "literal" + std::string&&.
  if (!rule) return std::string("\"").append(ShortKey(key)) + "\" is not a saved value of this game";
  const Kind kind = std::holds_alternative<int32_t>(value) ? Kind::Int
                    : std::holds_alternative<float>(value) ? Kind::Float
                                                           : Kind::String;
  const std::string name = std::string("\"").append(key) + "\"";
  if (kind != rule->kind) return name + " must be " + KindName(rule->kind);
  // The name has to leave here, before the numeric part, which would reject it as not being a
  // number.
  if (key == Prefs::RESTAURANT_NAME) {
    const size_t size = std::get<std::string>(value).size();
    return size <= kMaxText ? "" : name + " is longer than " + std::to_string(kMaxText) + " characters";
  }
  double number = 0;
  if (kind == Kind::Int) number = std::get<int32_t>(value);
  if (kind == Kind::Float) number = std::get<float>(value);
  if (kind == Kind::String) {
    const std::optional<double> parsed = NumberText::ParseDouble(std::get<std::string>(value));
    if (!parsed) return name + " must be a number, not \"" + ShortKey(std::get<std::string>(value)) + "\"";
    number = *parsed;
  }
  // The finite test is needed for NaN, which compares false with both bounds and would otherwise
  // pass.
  if (!std::isfinite(number) || number < rule->min || number > rule->max)
    return name + " is " + NumberText::Double(number) + ", outside " + Range(*rule);
  return "";
}

// An index that is missing or not an integer counts as 0, so a map without either key is checked
// against the first restaurant of the first city. The message adds 1 to each index because players
// count from 1.
std::string SaveCode::CheckPlace(const engine::StoreMap& entries, const CitySO& cities) {
  auto index = [&](std::string_view key) {
    const auto it = entries.find(key);
    const int32_t* v = it == entries.end() ? nullptr : std::get_if<int32_t>(&it->second);
    return v ? *v : 0;
  };
  const int city = index(Prefs::CITY), restaurant = index(Prefs::RESTAURANT);
  if (cities.GetRestaurant(city, restaurant)) return "";
  return "it is set in restaurant " + std::to_string(restaurant + 1) + " of city " + std::to_string(city + 1) +
         ", which this version of the game does not have";
}

std::string SaveCode::Encode(const engine::StoreMap& entries, std::string* skipped) {
  // All three objects exist from the start, so a save without entries still gives a body Decode
  // can read.
  Json body = {{"i", Json::object()}, {"f", Json::object()}, {"s", Json::object()}};
  for (const auto& [key, value] : entries) {
    if (const std::string fault = CheckEntry(key, value); !fault.empty()) {
      if (skipped) *skipped += fault + "\n";
      continue;
    }
    if (const auto* i = std::get_if<int32_t>(&value)) body["i"][key] = *i;
    if (const auto* f = std::get_if<float>(&value)) body["f"][key] = *f;
    if (const auto* s = std::get_if<std::string>(&value)) body["s"][key] = *s;
  }
  return Wrap(body.dump());
}

// The checksum covers the raw body, not its base64 text, so Decode can compare it only after
// decoding. The body is not examined here.
std::string SaveCode::Wrap(std::string_view body) {
  return std::string(kPrefix) + std::to_string(kFormat) + ":" + Base64Encode(body) + ":" + Hex32(Crc32(body));
}

// Works in layers: strip white space, check the prefix and format, decode the base64, compare the
// checksum, then parse and check the entries. The format is judged before the rest so that a code
// of another format gets its own message instead of being called damaged.
std::optional<engine::StoreMap> SaveCode::Decode(std::string_view input, const CitySO* cities, std::string* error) {
  auto fail = [&](std::string message) -> std::optional<engine::StoreMap> {
    if (error) *error = std::move(message);
    return std::nullopt;
  };
  if (input.size() > kMaxLength) return fail("This is too long to be a save code.");
  std::string code;
  for (char c : input)
    if (c != ' ' && c != '\n' && c != '\r' && c != '\t') code += c;
  if (code.empty()) return fail("There is no save code to read.");

  // Base64 text has no ':', so the first and last colon enclose the body. With a single colon both
  // searches find the same one, which means the checksum part is missing.
  const size_t first = code.find(':');
  const size_t last = code.rfind(':');
  const std::string head = code.substr(0, first);
  if (first == std::string::npos || head.size() < kPrefix.size() + 1 || head.substr(0, kPrefix.size()) != kPrefix)
    return fail("This is not a save code of this game.");
  const std::optional<int64_t> format = NumberText::ParseLong(std::string_view(head).substr(kPrefix.size()));
  if (!format) return fail("This is not a save code of this game.");
  if (*format != kFormat)
    return fail("This save code has format " + std::to_string(*format) + "; this version of the game reads format " +
                std::to_string(kFormat) + (*format > kFormat ? " (update the game to read it)." : "."));
  if (last == first) return fail("This save code is cut short: its check digits are missing.");

  const std::optional<std::string> text = Base64Decode(std::string_view(code).substr(first + 1, last - first - 1));
  if (!text) return fail("This save code is damaged: it has characters or a length a save code cannot have.");
  // A text comparison, so the digits must be eight and in lower case, as Hex32 writes them.
  if (Hex32(Crc32(*text)) != code.substr(last + 1))
    return fail("This save code is damaged or incomplete: its check digits do not match.");

  if (!NestedAtMost(*text, 2)) return fail("This save code is damaged: its contents cannot be read.");
  // With exceptions turned off, a syntax error comes back as a discarded value, tested on the next
  // line.
  const Json body = Json::parse(*text, nullptr, false);
  if (body.is_discarded() || !body.is_object()) return fail("This save code is damaged: its contents cannot be read.");
  engine::StoreMap entries;
  for (const char* kind : {"i", "f", "s"}) {
    const auto part = body.find(kind);
    // A missing section is read as having no entries.
    if (part == body.end()) continue;
    if (!part->is_object()) return fail("This save code is damaged: its contents cannot be read.");
    for (const auto& [key, value] : part->items()) {
      engine::StoreValue entry;
      // Unsigned values are tested separately because the library stores large positive integers
      // as uint64_t; read as int64_t, the largest would turn negative and could seem to fit.
      // 2147483647 fits, 2147483648 does not.
      const bool fitsInt =
          value.is_number_unsigned()
              ? value.get<uint64_t>() <= INT32_MAX
              : value.is_number_integer() && value.get<int64_t>() >= INT32_MIN && value.get<int64_t>() <= INT32_MAX;
      if (kind[0] == 'i' && fitsInt)
        entry = static_cast<int32_t>(value.get<int64_t>());
      else if (kind[0] == 'f' && value.is_number())
        entry = static_cast<float>(value.get<double>());
      else if (kind[0] == 's' && value.is_string())
        entry = value.get<std::string>();
      else
        return fail("This save code holds a value the game cannot use: \"" + ShortKey(key) + "\" is " + value.dump() +
                    ".");
      if (const std::string fault = CheckEntry(key, entry); !fault.empty())
        return fail("This save code holds a value the game cannot use: " + fault + ".");
      if (!entries.emplace(key, std::move(entry)).second)
        return fail("This save code is damaged: \"" + ShortKey(key) + "\" appears twice.");
    }
  }
  // Runs last because it needs both indices, which may arrive in either order; a null `cities`
  // skips it.
  if (cities)
    if (const std::string fault = CheckPlace(entries, *cities); !fault.empty())
      return fail("This save code cannot be used here: " + fault + ".");
  return entries;
}
