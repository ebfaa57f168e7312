#pragma once
// Reads content JSON text for the loaders, refusing what would break them later: a syntax error is
// named by line and column ("line 3, column 7: is not valid JSON: ..."), and a value nested deeper than
// kMaxDepth levels is refused (the loaders walk nested values recursively, so 100,000 levels would
// overflow the stack). Strings that go into messages are cut by Quote, so a megabyte-long bad name
// does not make a megabyte-long message.
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/content/LoadContext.h"

namespace engine {

class JsonText {
 public:
  // The deepest nesting of arrays and objects content may use (the game's own content uses about 20).
  static constexpr int kMaxDepth = 100;
  // The longest text a message quotes whole; longer ones are cut and their length is given.
  static constexpr size_t kLongestQuote = 80;

  // Parses `text` into `out`. On failure fills error.place and error.message (not error.file) and
  // returns false.
  static bool Parse(std::string_view text, nlohmann::json& out, ContentError& error);
  // "\"text\"", cut at kLongestQuote bytes (on a UTF-8 character boundary) with "..." and the length.
  static std::string Quote(std::string_view text);
  // The text itself, cut the same way, without quotes (for places in a file).
  static std::string Cut(std::string_view text);
};

}  // namespace engine
