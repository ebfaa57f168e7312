#pragma once
// Rewards on their way to a wallet: a flying-coins or flying-gem reward is credited when its effect
// lands, or at once if the game loses focus first (closed, sent to the background), so a claim whose
// saved state is already cleared (offline gold, an investor's gift) is never lost with a flight still
// in the air. Each amount is credited exactly once.
#include <cstdint>
#include <optional>
#include <vector>

class PendingRewards {
 public:
  // Remembers `amount`; the id names it for Take.
  uint32_t Add(double amount) {
    entries.push_back({next, amount});
    return next++;
  }
  // The amount of `id` if it is still pending (and forgets it); nothing when it was credited already.
  std::optional<double> Take(uint32_t id) {
    for (size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].id != id) continue;
      const double amount = entries[i].amount;
      entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
      return amount;
    }
    return std::nullopt;
  }
  // Every pending amount, oldest first; they are forgotten.
  std::vector<double> TakeAll() {
    std::vector<double> amounts;
    for (const Entry& e : entries) amounts.push_back(e.amount);
    entries.clear();
    return amounts;
  }
  bool Empty() const { return entries.empty(); }

 private:
  struct Entry {
    uint32_t id;
    double amount;
  };
  std::vector<Entry> entries;
  uint32_t next = 1;
};
