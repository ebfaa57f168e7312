#include "engine/content/JsonText.h"

#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using nlohmann::json;

// Finds where a syntax error is; only run on text that failed to parse. The parser reports the byte
// offset; lines and columns are counted from 1.
struct ErrorLocator : nlohmann::json_sax<json> {
  size_t offset = 0;
  std::string what;
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override {
    offset = position;
    what = ex.what();
    return false;
  }
};

// The parser's description without its own prefix ("[json.exception...] parse error at line 1, column
// 2: "), cut: it quotes the last token read, which may be long.
std::string Description(const std::string& what) {
  std::string s = what;
  if (s.rfind("[json.exception.", 0) == 0 && s.find("] ") != std::string::npos) s = s.substr(s.find("] ") + 2);
  const size_t column = s.find("column ");
  if (column != std::string::npos) {
    const size_t colon = s.find(": ", column);
    if (colon != std::string::npos) s = s.substr(colon + 2);
  }
  return JsonText::Cut(s);
}

// Depth of the deepest array or object, walked without recursion; the place of the first value past
// the limit goes into `place`.
int DeepestOrPlace(const json& root, std::string& place) {
  struct Level {
    const json* value;
    json::const_iterator next;
    std::string segment;
  };
  std::vector<Level> stack;
  auto enter = [&](const json& v, std::string segment) { stack.push_back({&v, v.cbegin(), std::move(segment)}); };
  if (!root.is_structured()) return 0;
  enter(root, "");
  int deepest = 1;
  while (!stack.empty()) {
    Level& top = stack.back();
    if (top.next == top.value->cend()) {
      stack.pop_back();
      continue;
    }
    const json::const_iterator child = top.next++;
    if (!child->is_structured()) continue;
    const std::string segment =
        top.value->is_object() ? child.key() : std::to_string(std::distance(top.value->cbegin(), child));
    enter(*child, segment);
    deepest = std::max(deepest, static_cast<int>(stack.size()));
    if (deepest > JsonText::kMaxDepth) {
      // The place down to the first level past the limit, each part cut; no longer than a few lines.
      std::string p;
      for (size_t i = 1; i < stack.size() && p.size() < 200; ++i) p += "/" + JsonText::Cut(stack[i].segment);
      place = p.size() < 200 ? p : p.substr(0, 200) + "/...";
      return deepest;
    }
  }
  return deepest;
}

}  // namespace

bool JsonText::Parse(std::string_view text, json& out, ContentError& error) {
  out = json::parse(text, nullptr, false);
  if (out.is_discarded()) {
    ErrorLocator locator;
    json::sax_parse(text, &locator);
    size_t line = 1, column = 1;
    for (size_t i = 0; i + 1 < locator.offset && i < text.size(); ++i) {
      if (text[i] == '\n') {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
    error.place = "line " + std::to_string(line) + ", column " + std::to_string(column);
    error.message = "is not valid JSON: " + Description(locator.what);
    out = json();
    return false;
  }
  std::string place;
  if (DeepestOrPlace(out, place) > kMaxDepth) {
    error.place = place;
    error.message = "is nested more than " + std::to_string(kMaxDepth) + " levels deep; expected at most " +
                    std::to_string(kMaxDepth) + " levels of lists and objects";
    out = json();
    return false;
  }
  return true;
}

std::string JsonText::Cut(std::string_view text) {
  if (text.size() <= kLongestQuote) return std::string(text);
  size_t end = kLongestQuote;
  // Back to the start of a UTF-8 character, so the cut never splits one.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return std::string(text.substr(0, end)) + "... (" + std::to_string(text.size()) + " characters)";
}

std::string JsonText::Quote(std::string_view text) {
  if (text.size() <= kLongestQuote) return "\"" + std::string(text) + "\"";
  const std::string cut = Cut(text);
  const size_t dots = cut.rfind("... (");
  return "\"" + cut.substr(0, dots) + "...\"" + cut.substr(dots + 3);
}

}  // namespace engine
