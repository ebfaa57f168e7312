#pragma once
// The whole saved game as one line of text, to move a save to another device (copy and paste, or a
// file), and the rules every entry of a save must meet to be taken from outside.
//
// Format 1:  "ST1:" + base64(body) + ":" + CRC-32 of body as 8 lower-case hex digits
//   body = UTF-8 JSON {"i": {key: int}, "f": {key: float}, "s": {key: string}}, one object per kind
//   of entry (a key's kind is part of the save: "GOLD" is text, "CITY" an integer).
// White space anywhere in a code is ignored, so a code broken over lines by a mail program still reads.
// A code of another format number is refused with a message saying so; a later format gets a new
// prefix and this reader keeps reading format 1.
//
// Decoding is all or nothing: every entry is checked (CheckEntry) and the first fault is the answer;
// nothing is returned from a code with any fault. The game's own keys only (Prefs); an unknown key is
// a fault, so a code cannot put anything into the save that the game would not write itself.
//
// No engine backend and no exceptions: the desktop, the command line and the browser build share it.
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/StoreValue.h"

class CitySO;

class SaveCode {
 public:
  static constexpr std::string_view kPrefix = "ST";
  static constexpr int kFormat = 1;
  // Longer codes are refused before they are decoded (a save is a few kilobytes).
  static constexpr size_t kMaxLength = 1 << 20;

  // The code of these entries. Entries that fail CheckEntry are left out (and named in `skipped`,
  // one per line), so every code this writes is one Decode accepts.
  static std::string Encode(const engine::StoreMap& entries, std::string* skipped = nullptr);

  // The envelope alone: the format prefix, base64 of `body` and its check digits.
  static std::string Wrap(std::string_view body);

  // The entries of `code`, or nothing with `error` set to one sentence for the player. With `cities`,
  // the saved city and restaurant must name a restaurant of this game's content.
  static std::optional<engine::StoreMap> Decode(std::string_view code, const CitySO* cities, std::string* error);

  // Empty when `key` may hold `value` in a save; otherwise what is wrong, naming the key.
  static std::string CheckEntry(std::string_view key, const engine::StoreValue& value);
  // Empty when the saved city and restaurant indices of `entries` (absent: 0) name a restaurant.
  static std::string CheckPlace(const engine::StoreMap& entries, const CitySO& cities);
};
