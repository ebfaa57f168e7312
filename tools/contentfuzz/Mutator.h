#pragma once
// One mutation of one content file, drawn from a seeded generator: structural changes to a JSON value
// (a number made negative, zero, huge or past its type's range; a list emptied, cut or doubled; a key
// dropped; a value of the wrong kind; a long name; deep nesting), damage to the text itself
// (truncation, a changed or missing character), and for SVG sprites a size or pivot that is missing,
// zero, negative, huge or not a number.
#include <cstdint>
#include <random>
#include <string>

class Mutator {
 public:
  explicit Mutator(uint64_t seed) : random_(seed) {}

  // The mutated text of `text` (a file ending in `extension`, ".json" or ".svg"); `what` says what was
  // changed, for the report.
  std::string Mutate(const std::string& text, const std::string& extension, std::string& what);

 private:
  std::string MutateJson(const std::string& text, std::string& what);
  std::string MutateSvg(const std::string& text, std::string& what);
  std::string DamageText(const std::string& text, std::string& what);
  size_t Below(size_t n) { return n == 0 ? 0 : static_cast<size_t>(random_() % n); }
  bool Chance(int percent) { return static_cast<int>(random_() % 100) < percent; }

  std::mt19937_64 random_;
};
