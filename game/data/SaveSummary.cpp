/*
 * Picks the restaurant name, gold and gems out of saved entries and words them as one line.
 */
#include "game/data/SaveSummary.h"

#include "game/data/Constant.h"
#include "game/data/NumberFormat.h"
#include "game/data/NumberText.h"
#include "game/data/Prefs.h"

namespace {
// A missing key, or one not stored as text, gives `absent`; text that is no number gives 0. Gold
// therefore falls back to its default only in the first two cases.
double Amount(const engine::StoreMap& entries, std::string_view key, double absent) {
  const auto it = entries.find(key);
  if (it == entries.end()) return absent;
  const std::string* text = std::get_if<std::string>(&it->second);
  if (!text) return absent;
  return NumberText::ParseDouble(*text).value_or(0.0);
}
}  // namespace

SaveSummary SaveSummary::Of(const engine::StoreMap& entries) {
  SaveSummary s;
  // Without a stored name the field stays empty, which Describe shows as a new game.
  if (const auto it = entries.find(Prefs::RESTAURANT_NAME); it != entries.end())
    if (const auto* name = std::get_if<std::string>(&it->second)) s.restaurantName = *name;
  s.gold = Amount(entries, Prefs::GOLD, Constant::GOLD_DEFAULT);
  s.gem = Amount(entries, Prefs::GEM, 0);
  return s;
}

std::string SaveSummary::Describe() const {
  const std::string where = restaurantName.empty() ? "A new game" : restaurantName;
  return where + ", " + NumberFormat::Format(gold) + " gold, " + NumberFormat::Format(gem) +
         (gem == 1 ? " gem" : " gems");
}
