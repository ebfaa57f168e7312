/*
 * Cuts a comma-separated enumerator list into trimmed names, in order, so a name's index equals
 * its enumerator's value.
 */
#include "engine/core/Enum.h"

namespace engine {

std::vector<std::string_view> SplitEnumNames(std::string_view list) {
  std::vector<std::string_view> names;
  size_t start = 0;
  while (start <= list.size()) {
    size_t end = list.find(',', start);
    // For "A,B" the last item ends at 3, start becomes 4 and the loop stops.
    if (end == std::string_view::npos) end = list.size();
    std::string_view item = list.substr(start, end - start);
    while (!item.empty() && (item.front() == ' ' || item.front() == '\n' || item.front() == '\t'))
      item.remove_prefix(1);
    while (!item.empty() && (item.back() == ' ' || item.back() == '\n' || item.back() == '\t')) item.remove_suffix(1);
    // A trailing comma leaves an empty item, which must not count as a value.
    if (!item.empty()) names.push_back(item);
    start = end + 1;
  }
  return names;
}

}  // namespace engine
